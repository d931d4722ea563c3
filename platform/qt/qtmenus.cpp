/*
 * Builds a form's menu bar and tab strips and turns their use into calls on the program. Updates
 * flow from the form to the widgets, and are skipped while a remembered signature or caption list
 * still matches. Choices flow back through act; handlers that Qt may trigger during an update test
 * syncing first.
 */
#include "platform/qt/qtbackend_impl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include "platform/qt/qtwidgets.h"
#include "platform/qt/text1252.h"

namespace plat {

using namespace plat::qt;

// Flattens a menu tree into one string for comparison. The separators keep "ab" + "c" apart from
// "a" + "bc", and an item's children stand between \x1e and \x1d, so moving an item to another
// level changes the key too.
std::string QtBackend::Impl::menuKey(const std::vector<MenuItem>& items) {
    std::string s;
    for (const auto& m : items) s += m.name + "\x1f" + m.caption + "\x1e" + menuKey(m.items) + "\x1d";
    return s;
}

void QtBackend::Impl::addMenuItems(FormWindow& win, QWidget* into, const std::vector<MenuItem>& items,
                                   const std::vector<std::string>& path) {
    for (const MenuItem& m : items) {
        std::vector<std::string> here = path;
        // The path names an item from the top down, with the caption standing in for an empty
        // name: Open under File becomes {File, Open} when neither has a name.
        here.push_back(m.name.empty() ? m.caption : m.name);
        QString cap = fromCp1252(m.caption);
        auto* bar = qobject_cast<QMenuBar*>(into);
        auto* menu = qobject_cast<QMenu*>(into);
        if (m.caption == "-") {
            if (menu) menu->addSeparator();
            continue;
        }
        if (!m.items.empty()) {
            QMenu* sub = bar ? bar->addMenu(cap) : menu->addMenu(cap);
            addMenuItems(win, sub, m.items, here);
            continue;
        }
        QAction* a = bar ? bar->addAction(cap) : menu->addAction(cap);
        const Form* f = win.form;
        // Captures the path by value, since the menu items may change later, and has window
        // confirm the form before using it.
        connect(a, &QAction::triggered, this, [this, f, here] {
            if (syncing || !window(*f)) return;
            Form& form = const_cast<Form&>(*f);
            act([&] { form.program().chooseMenu(form, here); });
        });
    }
}

// The menu bar, made again when the form's menus changed.
void QtBackend::Impl::updateMenuBar(FormWindow& win) {
    const Form& f = *win.form;
    std::string mk = menuKey(f.menus);
    if (mk != win.menuSignature) {
        win.menuSignature = mk;
        QMenuBar* bar = win.menuBar();
        bar->clear();
        addMenuItems(win, bar, f.menus, {});
        bar->setVisible(!f.menus.empty());
    }
}

void QtBackend::Impl::createTabStrip(View& v, QWidget* parent) {
    v.tabs = new TabStrip(parent);
    v.w = v.tabs;
    v.focusTarget = v.tabs->bar();
    route(v, v.tabs->bar());
    connect(v.tabs->bar(), &QTabBar::currentChanged, this, [this, bar = v.tabs->bar()](int i) {
        if (syncing || i < 0) return;
        // The view is looked up on each change, not captured: once forget has removed the route, a
        // late signal finds nothing and stops.
        View* tv = routes.value(bar);
        if (!tv) return;
        Control* ctl = tv->c;
        if (ctl->tab == i) return;
        act([&] {
            ctl->form().setFocus(ctl);
            ctl->form().program().chooseTab(*ctl, i);
        });
    });
}

void QtBackend::Impl::updateTabStrip(View& v) {
    const Control& c = *v.c;
    QTabBar* bar = v.tabs->bar();
    // Existing tabs are renamed in place and surplus ones removed from the end, so the current tab
    // survives where it can.
    if (v.fresh || v.tabCaptions != c.tabCaptions) {
        while (bar->count() > static_cast<int>(c.tabCaptions.size())) bar->removeTab(bar->count() - 1);
        for (std::size_t i = 0; i < c.tabCaptions.size(); ++i) {
            QString cap = fromCp1252(c.tabCaptions[i]);
            if (static_cast<int>(i) < bar->count()) bar->setTabText(static_cast<int>(i), cap);
            else bar->addTab(cap);
        }
        v.tabCaptions = c.tabCaptions;
        bar->setGeometry(0, 0, v.tabs->width(), bar->sizeHint().height());
        v.tabs->update();
    }
    // The signal this sets off ends in the handler above, as the control's tab already equals the
    // new index.
    if (c.tab >= 0 && c.tab < bar->count() && bar->currentIndex() != c.tab) bar->setCurrentIndex(c.tab);
}

// A press on a tab strip's tabs chooses the page pressed.
bool QtBackend::Impl::onTabStripMouse(View& v, const MouseButtonEvent& m) {
    Control* c = v.c;
    Program& p = c->form().program();
    if (!m.press) return true;
    int i = m.left ? v.tabs->bar()->tabAt(m.pos) : -1;
    // A press on the current tab, beside the tabs or with another button chooses no page and is
    // reported as a plain mouseDown.
    if (i >= 0 && i != c->tab) {
        act([&] { p.chooseTab(*c, i); });
    } else {
        act([&] { p.mouseDown(*c); });
    }
    return true;
}

} // namespace plat
