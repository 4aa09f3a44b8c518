#pragma once

#include "manager/catalogue/CatalogueIndex.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QThread;

namespace manager {

class Catalogue;

// The search field above the catalogue tree and the list of what it found.
// Typing (or Enter) starts a search of every job, project and document,
// unexpanded jobs included; the search reads the tables on a thread of its
// own, so the window never waits for it. Choosing a hit in the list (click,
// Enter) hands it to whoever shows it in the tree; Escape leaves the search.
class CatalogueSearchPanel : public QWidget {
    Q_OBJECT
public:
    // The most hits listed; the count says how many there are.
    static constexpr std::size_t kListedHits = 500;

    CatalogueSearchPanel(Catalogue &catalogue, QWidget *parent = nullptr);
    ~CatalogueSearchPanel() override;

    QLineEdit *field() const { return field_; }
    QLabel *status() const { return status_; }
    // The list of hits; the owner places it (it is hidden while there is no query).
    QListWidget *results() const { return results_; }
    const std::vector<SearchHit> &hits() const { return hits_; }

    // Ctrl+F: the field gets the focus with its text selected.
    void focusSearch();
    // Searches for the field's text now (otherwise a short pause after typing does).
    void searchNow();
    // Whether a search is running (for tests).
    bool searching() const { return running_ > 0; }

signals:
    void hitChosen(const manager::SearchHit &hit);
    // Escape in the field or the list: the user goes back to the tree.
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startSearch(const QString &query);
    void showHits(quint64 generation, std::vector<SearchHit> hits, std::size_t total);
    void choose(QListWidgetItem *item);
    QString text(int id) const;

    Catalogue &catalogue_;
    QLineEdit *field_ = nullptr;
    QLabel *status_ = nullptr;
    QListWidget *results_ = nullptr;
    QTimer pause_;
    std::shared_ptr<CatalogueIndex> index_;
    std::vector<SearchHit> hits_;
    std::vector<QPointer<QThread>> threads_;
    quint64 generation_ = 0;
    int running_ = 0;
};

} // namespace manager
