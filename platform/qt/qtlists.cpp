#include <QAbstractListModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListView>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/keys.h"
#include "platform/qt/qtbackend_impl.h"
#include "platform/qt/text1252.h"

namespace plat {

namespace qt {

// A list's rows as the view asks for them: read from the control's own
// rows when a row is drawn, every row of the one size (no item a row, no
// copy of the rows).
class RowsModel : public QAbstractListModel {
public:
    RowsModel(const Control& c, QObject* parent) : QAbstractListModel(parent), c_(&c) {}

    // The rows changed: the view starts again from them, each `hint` in size.
    void reload(QSize hint) {
        beginResetModel();
        count_ = static_cast<int>(c_->rows.size());
        hint_ = hint;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row();
        if (!index.isValid() || row >= count_ || static_cast<std::size_t>(row) >= c_->rows.size()) return {};
        if (role == Qt::DisplayRole) return fromCp1252(c_->rows[static_cast<std::size_t>(row)]);
        if (role == Qt::SizeHintRole) return hint_;
        return {};
    }

private:
    const Control* c_;
    int count_ = 0;
    QSize hint_;
};

} // namespace qt

using namespace plat::qt;

namespace {

// A digest of a list's rows, to tell whether they changed since shown.
std::uint64_t digestOf(const std::vector<std::string>& rows) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const std::string& row : rows) {
        h = (h ^ std::hash<std::string>{}(row)) * 0x100000001B3ull;
        h ^= row.size();
    }
    return h;
}

// The size of every row: as wide as the widest text (blanks at the end left
// out), so that the scroll bar reaches the last character. In a fixed-pitch
// font the longest text is the widest and alone is measured.
QSize rowSize(const QFont& font, const std::vector<std::string>& rows) {
    QFontMetrics fm(font);
    const bool fixedPitch = QFontInfo(font).fixedPitch();
    int wide = 0;
    std::size_t longest = 0;
    const std::string* longestRow = nullptr;
    for (const std::string& row : rows) {
        std::size_t end = row.find_last_not_of(' ');
        std::size_t used = end == std::string::npos ? 0 : end + 1;
        if (fixedPitch) {
            if (used > longest || !longestRow) {
                longest = used;
                longestRow = &row;
            }
            continue;
        }
        wide = std::max(wide, fm.horizontalAdvance(fromCp1252(row.substr(0, used))));
    }
    if (longestRow) wide = fm.horizontalAdvance(fromCp1252(longestRow->substr(0, longest)));
    return QSize(wide + 8, fm.height() + 2);
}

} // namespace

void QtBackend::Impl::createList(View& v, QWidget* parent) {
    v.list = new QListView(parent);
    v.rows = new RowsModel(*v.c, v.list);
    v.list->setModel(v.rows);
    v.list->setSelectionMode(QAbstractItemView::SingleSelection);
    v.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row wider than the list is reached by the horizontal scroll bar.
    v.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v.list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v.list->setUniformItemSizes(true);
    v.list->setTextElideMode(Qt::ElideNone);
    v.list->setContextMenuPolicy(Qt::NoContextMenu);
    v.list->setDragEnabled(false);
    v.list->setAcceptDrops(false);
    v.w = v.focusTarget = v.list;
    route(v, v.list->viewport());
}

void QtBackend::Impl::updateList(View& v) {
    const Control& c = *v.c;
    // The rows are looked at only after a use that could have changed them
    // (or a font change), and the view reloads only when they did change.
    if (v.fresh || !v.rowsValid || v.rowChanges != c.rows.changes()) {
        v.rowChanges = c.rows.changes();
        const std::uint64_t digest = digestOf(c.rows);
        if (v.fresh || !v.rowsValid || v.rowCount != c.rows.size() || v.rowDigest != digest) {
            v.list->setUpdatesEnabled(false);
            v.rows->reload(rowSize(v.list->font(), c.rows));
            v.list->setUpdatesEnabled(true);
            v.rowCount = c.rows.size();
            v.rowDigest = digest;
            v.rowsValid = true;
            v.listIndex = -2;
        }
    }
    int idx = c.listIndex >= 0 && c.listIndex < static_cast<int>(c.rows.size()) ? c.listIndex : -1;
    if (idx != v.listIndex || v.list->currentIndex().row() != idx) {
        if (idx < 0) {
            v.list->clearSelection();
            v.list->setCurrentIndex(QModelIndex());
        } else {
            QModelIndex at = v.rows->index(idx);
            v.list->setCurrentIndex(at);
            v.list->scrollTo(at);
        }
        v.listIndex = idx;
    }
}

// Page Up and Page Down move a list's selection a page, as the arrows move
// it a row.
void QtBackend::Impl::pageList(View& v, int code) {
    Control& ctl = *v.c;
    int n = ctl.ListCount();
    if (n == 0) return;
    int rowHeight = std::max(1, v.list->sizeHintForRow(0));
    int page = std::max(1, v.list->viewport()->height() / rowHeight - 1);
    int i = ctl.listIndex < 0 ? 0 : ctl.listIndex + (code == key::PageDown ? page : -page);
    i = std::clamp(i, 0, n - 1);
    if (i == ctl.listIndex) return;
    Program& p = ctl.form().program();
    act([&] {
        p.run([&] {
            ctl.listIndex = i;
            p.raiseEvent(ctl.Click);
        });
    });
}

// A press on a list's rows picks the row pressed.
bool QtBackend::Impl::onListMouse(View& v, const MouseButtonEvent& m) {
    Control* c = v.c;
    Program& p = c->form().program();
    // A second press of a double click does not pick the row again.
    if (!m.press || m.t == QEvent::MouseButtonDblClick) return true;
    int row = m.left ? v.list->indexAt(m.pos).row() : -1;
    if (row >= 0) act([&] { p.selectRow(*c, row); });
    else act([&] { p.mouseDown(*c); });
    return true;
}

} // namespace plat
