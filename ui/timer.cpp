// Timers on the UI thread.
#include <QCoreApplication>
#include <QTimer>

#include "ui/ui.hpp"

namespace tess::ui {

struct Timer::Impl {
    std::unique_ptr<QTimer> timer;
    int period = 100;
    std::function<void()> handler;

    void tick() {
        // Qt delivers no further tick of a timer while its handler runs, so a
        // modal dialog opened by the handler would stop the timer. Restarting
        // makes a new timer whose ticks the dialog's loop delivers.
        timer->start(period);
        if (handler) handler();
    }

    ~Impl() {
        if (QCoreApplication::instance() == nullptr) (void)timer.release();
    }
};

Timer::Timer() : impl(std::make_unique<Impl>()) {}
Timer::~Timer() = default;

void Timer::setPeriod(int milliseconds) {
    impl->period = milliseconds;
    if (running()) impl->timer->start(milliseconds);
}

int Timer::period() const { return impl->period; }

void Timer::onTick(std::function<void()> handler) { impl->handler = std::move(handler); }

void Timer::start() {
    if (!impl->timer) {
        impl->timer = std::make_unique<QTimer>();
        impl->timer->setTimerType(Qt::PreciseTimer);
        Impl* timerImpl = impl.get();
        QObject::connect(impl->timer.get(), &QTimer::timeout, [timerImpl] { timerImpl->tick(); });
    }
    impl->timer->start(impl->period);
}

void Timer::stop() {
    if (impl->timer) impl->timer->stop();
}

bool Timer::running() const { return impl->timer && impl->timer->isActive(); }

}  // namespace tess::ui
