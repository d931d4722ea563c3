/*
 * Turns the caption, value and picture of button-like controls, labels and frames into the state
 * of their Qt widgets. An update runs from the control to the widget: blink state, then caption,
 * then check state or picture, and most setters are called only when the value shown differs. A
 * picture comes from a file or, failing that, from a drawing made to fit the widget, and one strip
 * may hold several frames. Two timers per view, for blinking and for animation, change the view's
 * own state between refreshes and show it through the same functions.
 */
#include "platform/qt/qtbackend_impl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/files.h"
#include "platform/qt/qtpictures.h"
#include "platform/qt/qtwidgets.h"
#include "platform/qt/text1252.h"

namespace plat {

using namespace plat::qt;

namespace {

// A caption as a label shows it: "&&" is "&", a single "&" marks an access key.
QString withoutAccessKeys(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            // The second "&" of a pair is taken here and skipped, so "Save && &Exit" gives "Save &
            // Exit"; a lone "&" at the end is dropped.
            if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
            continue;
        }
        out += s[i];
    }
    return out;
}

} // namespace

void QtBackend::Impl::createButton(View& v, QWidget* parent) {
    const Control& c = *v.c;
    switch (c.kind()) {
    case Kind::CheckBox:
    case Kind::Check3D: {
        auto* b = new QCheckBox(parent);
        b->setTristate(true);
        v.button = b;
        v.w = v.focusTarget = b;
        break;
    }
    case Kind::OptionButton: {
        auto* b = new QRadioButton(parent);
        // Qt would otherwise uncheck sibling radio buttons by itself and refuse to uncheck the
        // checked one; here the state comes from each control's value alone.
        b->setAutoExclusive(false);
        v.button = b;
        v.w = v.focusTarget = b;
        break;
    }
    default: {  // a command, 3-D or page button, or a ribbon
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setCheckable(c.kind() == Kind::Ribbon);
        v.button = b;
        v.w = v.focusTarget = b;
        break;
    }
    }
}

// A button, ribbon, check box or option button, and the caption of a label
// or frame: the caption (blinking where asked), the state and the picture.
void QtBackend::Impl::updateButton(View& v) {
    const Control& c = *v.c;
    // Must come before captionShown, which reads the blinkOn that this call may reset.
    updateBlink(v);
    setText(v, captionShown(v));
    switch (c.kind()) {
    case Kind::Ribbon:
        if (v.button->isChecked() != (c.value != 0)) v.button->setChecked(c.value != 0);
        updatePicture(v);
        break;
    case Kind::CheckBox:
    case Kind::Check3D: {
        // 0 is unchecked and 2 is the grey third state; any other value, such as 1 or -1, is
        // checked.
        Qt::CheckState s = c.value == 0 ? Qt::Unchecked : c.value == 2 ? Qt::PartiallyChecked : Qt::Checked;
        auto* b = static_cast<QCheckBox*>(v.button);
        if (b->checkState() != s) b->setCheckState(s);
        break;
    }
    case Kind::OptionButton:
        if (v.button->isChecked() != (c.value != 0)) v.button->setChecked(c.value != 0);
        break;
    default:  // a label, a frame, or a command, 3-D or page button
        if (v.button) updatePicture(v);
        break;
    }
}

// Each name is tried in all folders before the next name, so "logo.bmp" in the last folder wins
// over "logo.png" in the first. Gives an empty string when nothing is found.
QString QtBackend::Impl::findPicture(const std::string& name) {
    if (name.empty()) return {};
    std::vector<QString> names{QString::fromStdString(name)};
    // Only a name without a suffix gets endings added, and it is tried bare first.
    if (QFileInfo(names[0]).suffix().isEmpty())
        for (const char* ext : {".bmp", ".png", ".jpg", ".gif", ".ico"}) names.push_back(names[0] + ext);
    std::vector<std::filesystem::path> dirs;
    if (program) {
        dirs.push_back(program->session().currentFolder());
        dirs.push_back(program->session().root());
        dirs.push_back(core::resolveName(program->session().root(), "pictures"));
    }
    dirs.push_back(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "pictures");
    for (const QString& n : names) {
        if (QFileInfo(n).isAbsolute()) {
            if (QFileInfo::exists(n)) return n;
            continue;
        }
        for (const auto& d : dirs) {
            auto p = core::resolvePath(d, n.toStdString());
            if (core::fileExists(p)) return QString::fromStdString(p.string());
        }
    }
    return {};
}

QString QtBackend::Impl::captionShown(View& v) {
    // In the dark half of a blink the caption is empty, which setText sees as a change of text.
    if (v.c->marqueeStyle == 3 && !v.blinkOn) return {};
    return fromCp1252(v.c->caption);
}

void QtBackend::Impl::updatePicture(View& v) {
    const Control& c = *v.c;
    // The search and the loading happen only when the name changes, not at each update. A file
    // that is found but cannot be read as an image also falls back to the drawing.
    if (c.picture != v.picture) {
        v.picture = c.picture;
        QString file = findPicture(c.picture);
        v.pixmap = file.isEmpty() ? QPixmap() : QPixmap(file);
        v.art = v.pixmap.isNull() && !c.picture.empty() ? drawnPicture(QString::fromStdString(c.picture)) : nullptr;
        // No drawing has 0 frames, so this makes drawArt draw anew.
        v.artFrames = 0;
        v.frame = 0;
    }
    // Comes before showPicture, because the room for the picture depends on whether the button is
    // flat.
    if (v.button) updateFlat(v);
    bool animate = c.pictureAnimationEnabled && c.pictureFrames > 1 && (!v.pixmap.isNull() || v.art);
    if (animate) {
        if (!v.animation) {
            v.animation = new QTimer;
            // The view owns the timer and deletes it in its destructor, so the pointer held by the
            // callback stays good while the timer can fire.
            View* vp = &v;
            connect(v.animation, &QTimer::timeout, this, [this, vp] {
                ++vp->frame;
                showPicture(*vp);
            });
        }
        // Unset (0 or less) means 100 ms, and 30 ms is the least: 10 becomes 30, 250 stays.
        int delay = std::max(30, c.pictureAnimationDelay > 0 ? c.pictureAnimationDelay : 100);
        // Restarted only for a new delay; starting it at each update would put off the next frame
        // again and again.
        if (!v.animation->isActive() || v.animation->interval() != delay) v.animation->start(delay);
    } else if (v.animation) {
        v.animation->stop();
    }
    showPicture(v);
}

// A picture button without a caption shows its picture alone, on what
// lies under it; with a caption, the picture stands beside the caption.
void QtBackend::Impl::updateFlat(View& v) {
    bool flat = v.c->caption.empty() && (!v.pixmap.isNull() || v.art);
    if (flat == v.flat && !v.fresh) return;
    v.flat = flat;
    auto* b = qobject_cast<QPushButton*>(v.button);
    if (!b) return;
    b->setFlat(flat);
    b->setStyleSheet(flat ? QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }")
                          : QString());
}

// The room a picture has on its control, in pixels.
QSize QtBackend::Impl::pictureRoom(const View& v) {
    if (v.painted) {
        int b = v.painted->border ? 2 : 0;
        return v.painted->size() - QSize(2 * b, 2 * b);
    }
    if (!v.button) return {};
    if (v.flat) return v.button->size();
    // Beside a caption: a square icon as tall as the button allows.
    int side = std::clamp(v.button->height() - 12, 8, 32);
    return QSize(side, side);
}

// The drawn picture made for the room it has and the frames asked for.
void QtBackend::Impl::drawArt(View& v) {
    if (!v.art) return;
    int frames = std::max(1, v.c->pictureFrames);
    QSize room = pictureRoom(v);
    // A widget with no room yet records nothing, so a later call can still make the drawing.
    if (room.width() <= 0 || room.height() <= 0) return;
    // The strip is kept until the room or the frame count changes, so animation ticks don't redraw
    // it.
    if (v.artFrames == frames && v.artSize == room) return;
    v.artFrames = frames;
    v.artSize = room;
    v.pixmap = drawStrip(*v.art, room, frames);
}

void QtBackend::Impl::showPicture(View& v) {
    const Control& c = *v.c;
    int frames = std::max(1, c.pictureFrames);
    drawArt(v);
    if (v.painted && v.painted->mode == Painted::Mode::Picture) {
        // The cache key tells whether it is the same pixmap without comparing pixels; an unchanged
        // picture causes no repaint.
        if (v.painted->pixmap.cacheKey() != v.pixmap.cacheKey() || v.painted->frame != v.frame ||
            v.painted->frames != frames) {
            v.painted->pixmap = v.pixmap;
            v.painted->frames = frames;
            v.painted->frame = v.frame;
            v.painted->update();
        }
    } else if (v.button) {
        if (v.pixmap.isNull()) {
            if (!v.button->icon().isNull()) v.button->setIcon(QIcon());
        } else {
            QPixmap pic = stripFrame(v.pixmap, frames, v.frame);
            v.button->setIcon(QIcon(pic));
            QSize room = v.flat ? v.button->size() : v.button->size() - QSize(8, 8);
            QSize s = pic.size();
            // Only shrinks, keeping proportions: a 64 by 32 frame on a captioned button of 40 by
            // 28 has room for 32 by 20 and is shown at 32 by 16.
            if (s.width() > room.width() || s.height() > room.height()) s.scale(room, Qt::KeepAspectRatio);
            v.button->setIconSize(s);
        }
    }
}

void QtBackend::Impl::updateBlink(View& v) {
    if (v.c->marqueeStyle == 3) {
        if (!v.blink) {
            v.blink = new QTimer;
            View* vp = &v;
            connect(v.blink, &QTimer::timeout, this, [this, vp] {
                vp->blinkOn = !vp->blinkOn;
                // The flag returns to its earlier value, not to false, so a tick that finds it set
                // leaves it set.
                bool was = syncing;
                syncing = true;
                updateView(*vp->win, *vp);
                syncing = was;
            });
        }
        if (!v.blink->isActive()) v.blink->start(450);
    } else {
        if (v.blink) v.blink->stop();
        // Without this, a caption whose blinking ends in the dark half would stay blank.
        v.blinkOn = true;
    }
}

void QtBackend::Impl::setText(View& v, const QString& t) {
    // The text is compared with its "&" marks still in; a fresh view takes it even when equal.
    if (!v.fresh && t == v.text) return;
    v.text = t;
    // Labels and painted captions get the marks removed, while buttons and group boxes keep them,
    // as Qt reads "&" there itself.
    if (v.label) v.label->setText(withoutAccessKeys(t));
    else if (v.button) v.button->setText(t);
    else if (v.group) v.group->setTitle(t);
    else if (v.painted) {
        v.painted->text = withoutAccessKeys(t);
        v.painted->update();
    }
}

} // namespace plat
