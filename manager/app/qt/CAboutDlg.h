#pragma once

#include <QDialog>

class QLabel;

namespace manager {

class LanguageBuild;
struct Settings;

// The about box: the program icon, the program line with version and
// language code, the maker's and the distributor's lines, and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(const LanguageBuild &language, const Settings &settings, QWidget *parent = nullptr);

    // "TresslaRuvane - verze 3.5.x Cz" and the maker's three lines.
    static QString programText(const LanguageBuild &language, const Settings &settings);

    QLabel *programLabel() const { return programLabel_; }
    QLabel *distributorLabel() const { return distributorLabel_; }

private:
    QLabel *programLabel_ = nullptr;
    QLabel *distributorLabel_ = nullptr;
};

} // namespace manager
