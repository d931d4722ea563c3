/*
 * Sets up Qt for the process and drives one program from start to exit code. The constructor
 * installs the message filter, makes the QApplication that widgets need and reads the environment
 * into the options that makeBackend passes on. run attaches the back-end before the program
 * starts, then keeps the clock going around the event loop.
 */
#include "platform/qt/qtfrontend.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/program.h"

namespace plat {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform says, for every window, what it cannot do (raise,
// size hints); nothing else is dropped.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, text);
}
} // namespace

struct QtFrontEnd::Impl {
    std::unique_ptr<QApplication> app;
    QtOptions options;
    bool firstWindowOnly = false;
};

QtFrontEnd::QtFrontEnd(int& argc, char** argv) : d(std::make_unique<Impl>()) {
    // Installed once: a second install would return messageHandler itself as the previous handler,
    // and it would then call itself without end.
    if (!previousHandler) previousHandler = qInstallMessageHandler(messageHandler);
    if (!QApplication::instance()) d->app = std::make_unique<QApplication>(argc, argv);
    // The program, not Qt, decides when the loop ends, so having no window open for a moment does
    // not quit it.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    if (const char* ok = std::getenv("CORVEX8_AUTO_OK"); ok && std::strcmp(ok, "1") == 0) d->options.autoOk = true;
    if (const char* first = std::getenv("CORVEX8_FIRST_WINDOW"); first && std::strcmp(first, "1") == 0)
        d->firstWindowOnly = true;
}

QtFrontEnd::~QtFrontEnd() = default;

QtOptions& QtFrontEnd::options() { return d->options; }

void QtFrontEnd::setScripted(bool on) { d->options.scripted = on; }

std::unique_ptr<Backend> QtFrontEnd::makeBackend() { return std::make_unique<QtBackend>(d->options); }

int QtFrontEnd::run(Program& program) {
    // With a back-end of another kind the program is just started, and run returns 0 without an
    // event loop.
    auto* backend = dynamic_cast<QtBackend*>(&program.backend());
    if (backend) backend->attach(program);
    program.start();
    if (program.ended() || !backend) return 0;  // nothing shown: the program has done its work
    if (d->firstWindowOnly) {
        backend->settle();  // shown and drawn
        for (const Form* f : program.openForms()) std::cout << f->name() << ": " << f->caption << std::endl;
        return 0;
    }
    backend->startClock();
    int rc = QApplication::exec();
    backend->stopClock();
    return rc;
}

} // namespace plat
