#include "platform/qt/qtbackend_impl.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/keys.h"
#include "platform/qt/text1252.h"

namespace plat {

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

} // namespace

void QtBackend::Impl::createList(View& v, QWidget* parent) {
    v.list = new QListWidget(parent);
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
    const std::uint64_t digest = digestOf(c.rows);
    if (v.fresh || !v.rowsValid || v.rowCount != c.rows.size() || v.rowDigest != digest) {
        v.list->clear();
        // Every row as wide as the widest text (blanks at the end
        // left out), so that the scroll bar reaches the last
        // character. In a fixed-pitch font the longest text is the
        // widest and alone is measured.
        QFontMetrics fm(v.list->font());
        const bool fixedPitch = QFontInfo(v.list->font()).fixedPitch();
        int wide = 0;
        std::size_t longest = 0;
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(c.rows.size()));
        for (const auto& row : c.rows) {
            texts << fromCp1252(row);
            std::size_t end = row.find_last_not_of(' ');
            std::size_t used = end == std::string::npos ? 0 : end + 1;
            if (fixedPitch && used <= longest) continue;
            longest = std::max(longest, used);
            wide = std::max(wide, fm.horizontalAdvance(texts.back().left(static_cast<qsizetype>(used))));
        }
        QSize hint(wide + 8, fm.height() + 2);
        v.list->setUpdatesEnabled(false);
        for (const QString& t : texts) {
            auto* item = new QListWidgetItem(t);
            item->setSizeHint(hint);
            v.list->addItem(item);
        }
        v.list->setUpdatesEnabled(true);
        v.rowCount = c.rows.size();
        v.rowDigest = digest;
        v.rowsValid = true;
        v.listIndex = -2;
    }
    int idx = c.listIndex >= 0 && c.listIndex < static_cast<int>(c.rows.size()) ? c.listIndex : -1;
    if (idx != v.listIndex || v.list->currentRow() != idx) {
        if (idx < 0) {
            v.list->clearSelection();
            v.list->setCurrentRow(-1);
        } else {
            v.list->setCurrentRow(idx);
            v.list->scrollToItem(v.list->item(idx));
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
