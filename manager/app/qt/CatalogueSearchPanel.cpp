/*
 * Runs the catalogue search from a field. A pause after typing, Enter, or clearing the field calls
 * searchNow(), which starts a worker thread. The worker updates the shared index, searches it and
 * queues the hits back to the window's thread. Each search carries a generation number, and
 * showHits() drops results whose number is no longer current, so only the latest query is shown.
 * Each list item stores its hit's position, which choose() maps back to emit hitChosen(). The
 * event filter handles Escape and Down in the field and the list.
 */
#include "CatalogueSearchPanel.h"

#include "CatalogueImages.h"
#include "manager/catalogue/Catalogue.h"
#include "platform/qt/QtCodePage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>

namespace manager {

namespace {

// How long typing may pause before the search starts.
constexpr int kPauseMilliseconds = 250;

Image hitImage(SearchHit::Kind kind) {
    switch (kind) {
    case SearchHit::Kind::Job:
        return Image::Job;
    case SearchHit::Kind::Project:
        return Image::Project;
    case SearchHit::Kind::Document:
        break;
    }
    // Documents, and any kind not named above, show the drawing picture.
    return Image::Drawing;
}

} // namespace

CatalogueSearchPanel::CatalogueSearchPanel(Catalogue &catalogue, QWidget *parent)
    : QWidget(parent), catalogue_(catalogue), index_(std::make_shared<CatalogueIndex>()) {
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("searchField"));
    field_->setPlaceholderText(text(int(TextId::SearchPlaceholder)));
    field_->setClearButtonEnabled(true);
    field_->addAction(toolbarIcon(ToolbarImage::Find), QLineEdit::LeadingPosition);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("searchStatus"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(field_, 1);
    row->addWidget(status_);

    results_ = new QListWidget;
    results_->setObjectName(QStringLiteral("searchResults"));
    results_->setIconSize(QSize(16, 16));
    results_->setUniformItemSizes(true);
    results_->hide();

    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &CatalogueSearchPanel::searchNow);
    // Each edit restarts the single-shot timer, so a search starts only once typing has paused for
    // kPauseMilliseconds.
    connect(field_, &QLineEdit::textEdited, this, [this] { pause_.start(); });
    // The clear button empties the field without an edit of the user's.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString &query) {
        // Only an empty or blank text searches at once, which clears the list and the status; any
        // other text waits for the timer.
        if (query.trimmed().isEmpty()) searchNow();
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        // Enter searches when typed text is still waiting for the timer or there are no hits.
        // Otherwise it chooses the current hit, or the first hit when none is current.
        if (pause_.isActive() || hits_.empty()) {
            searchNow();
        } else if (results_->count() > 0) {
            choose(results_->currentItem() ? results_->currentItem() : results_->item(0));
        }
    });
    connect(results_, &QListWidget::itemActivated, this, &CatalogueSearchPanel::choose);
    connect(results_, &QListWidget::itemClicked, this, &CatalogueSearchPanel::choose);
    field_->installEventFilter(this);
    results_->installEventFilter(this);
}

CatalogueSearchPanel::~CatalogueSearchPanel() {
    // A search still running delivers to this panel: it ends first.
    for (const QPointer<QThread> &thread : threads_)
        if (thread) thread->wait();
}

QString CatalogueSearchPanel::text(int id) const {
    const std::string_view utf8 = catalogue_.context().language().utf8(static_cast<TextId>(id));
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void CatalogueSearchPanel::focusSearch() {
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void CatalogueSearchPanel::searchNow() {
    pause_.stop();
    startSearch(field_->text().trimmed());
}

void CatalogueSearchPanel::startSearch(const QString &query) {
    // The generation rises even for an empty query, so a search still running when the field is
    // cleared shows nothing when it ends.
    const quint64 generation = ++generation_;
    if (query.isEmpty()) {
        hits_.clear();
        results_->clear();
        results_->hide();
        status_->clear();
        return;
    }
    status_->setText(text(int(TextId::SearchRunning)));
    // What the search needs of the catalogue is taken here, on the window's
    // thread; the search itself touches only the files and the index.
    const CatalogueIndexSetup setup = CatalogueIndexSetup::of(catalogue_);
    const std::string words = platform::fromQString(query, catalogue_.context().codePage());
    // The lambda captures the index pointer, the setup and the words by value. The thread
    // therefore keeps the index alive and reads nothing of the panel except the pointer it posts
    // its result to.
    const std::shared_ptr<CatalogueIndex> index = index_;
    QThread *thread = QThread::create([this, index, setup, words, generation] {
        index->update(setup);
        std::size_t total = 0;
        std::vector<SearchHit> hits = index->search(words, kListedHits, &total);
        // The result is queued to the panel's thread, so showHits() runs on the window's thread
        // and never on the worker.
        QMetaObject::invokeMethod(
            this,
            [this, generation, hits = std::move(hits), total]() mutable {
                showHits(generation, std::move(hits), total);
            },
            Qt::QueuedConnection);
    });
    ++running_;
    // running_ counts threads that have not finished yet; each finished thread is deleted later on
    // the window's thread.
    connect(thread, &QThread::finished, this, [this, thread] {
        --running_;
        thread->deleteLater();
    });
    // Threads already deleted have become null through their QPointer, and are dropped before the
    // new one is kept.
    threads_.erase(std::remove(threads_.begin(), threads_.end(), nullptr), threads_.end());
    threads_.push_back(thread);
    thread->start();
}

void CatalogueSearchPanel::showHits(quint64 generation, std::vector<SearchHit> hits, std::size_t total) {
    // An older search that ends after a newer one began shows nothing.
    if (generation != generation_) return;
    hits_ = std::move(hits);
    results_->clear();
    const platform::CodePage cp = catalogue_.context().codePage();
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        auto *item = new QListWidgetItem(QIcon(catalogueImage(hitImage(hits_[i].kind))),
                                         platform::toQString(hits_[i].text, cp), results_);
        // The item keeps its position in hits_, which choose() reads back.
        item->setData(Qt::UserRole, qulonglong(i));
    }
    if (total == 0) {
        status_->setText(text(int(TextId::SearchNothing)));
    } else if (total > hits_.size()) {
        // Example: 812 hits with 500 listed put 812 into the first argument and 500 into the
        // second.
        status_->setText(text(int(TextId::SearchHitsLimited)).arg(total).arg(hits_.size()));
    } else {
        status_->setText(text(int(TextId::SearchHits)).arg(total));
    }
    results_->setVisible(!hits_.empty());
    // NoUpdate makes the first row current without selecting it, so Enter in the field can choose
    // it.
    if (!hits_.empty()) results_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void CatalogueSearchPanel::choose(QListWidgetItem *item) {
    if (!item) return;
    const auto index = std::size_t(item->data(Qt::UserRole).toULongLong());
    // An item whose stored position lies beyond the current hits emits nothing.
    if (index < hits_.size()) emit hitChosen(hits_[index]);
}

bool CatalogueSearchPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        if (watched == field_ && !field_->text().isEmpty()) {
            // Clearing changes the text, which empties the list through textChanged; a second
            // Escape then leaves the search.
            field_->clear();
        } else {
            emit left();
        }
        return true;
    }
    // Down from the field goes into the list of hits.
    if (watched == field_ && key->key() == Qt::Key_Down && results_->isVisible() && results_->count() > 0) {
        results_->setFocus(Qt::TabFocusReason);
        if (!results_->currentItem()) results_->setCurrentRow(0);
        results_->currentItem()->setSelected(true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace manager
