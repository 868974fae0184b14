// The yardstick of Tokalo's visible and audible job at least cost, from the same toolchain: a
// title window, then a loading window, then a main window as large as the screen with a menu bar
// in Japanese and a screen-sized image drawn once without antialiasing; then a click through
// SDL's audio on the default device. SDL is loaded at run time, as the program loads it.
// Prints "clicked" once the click is over: taken from the queue and the device closed, or not
// played at all where SDL or a device is missing.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <SDL.h>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <utility>
#include <vector>

namespace {
constexpr QSize TitleSize(315, 240);
constexpr QSize LoadingSize(293, 84);
constexpr QSize Cell(32, 20);

// Calls back once, from the event loop after the first paint of the widget it is in.
class FirstPaint {
public:
    explicit FirstPaint(std::function<void()> then) : m_then(std::move(then)) {}
    void painted(QObject *context)
    {
        if (m_then)
            QTimer::singleShot(0, context, std::exchange(m_then, nullptr));
    }

private:
    std::function<void()> m_then;
};

// A plain window of a fixed size, as large as the program's title screen or loading gauge.
class PlainWindow : public QWidget {
public:
    PlainWindow(const QString &title, QSize size, std::function<void()> painted) : m_painted(std::move(painted))
    {
        setWindowTitle(title);
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override { m_painted.painted(this); }

private:
    FirstPaint m_painted;
};

class ImageView : public QWidget {
public:
    ImageView(QSize size, std::function<void()> painted)
        : m_image(size, QImage::Format_RGB32), m_painted(std::move(painted))
    {
        QImage cell(Cell, QImage::Format_RGB32);
        cell.fill(QColor(0xc0, 0xc0, 0xc0));
        {
            QPainter painter(&cell);
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.setBrush(QColor(0xe0, 0xe0, 0xe0));
            painter.drawEllipse(4, 2, 24, 16);
        }
        // One fill of the whole image with the cell repeated: no antialiasing, no call per cell.
        QPainter(&m_image).fillRect(m_image.rect(), QBrush(cell));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(this).drawImage(event->rect(), m_image, event->rect());
        m_painted.painted(this);
    }

private:
    QImage m_image;
    FirstPaint m_painted;
};

template <typename Function>
bool find(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Opens the default device, queues a short click and closes the device once SDL has taken the
// click from the queue.
class Click {
public:
    void play()
    {
        void *sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!sdl || !find(sdl, "SDL_InitSubSystem", m_init) || !find(sdl, "SDL_QuitSubSystem", m_quit)
            || !find(sdl, "SDL_OpenAudioDevice", m_open) || !find(sdl, "SDL_QueueAudio", m_queue)
            || !find(sdl, "SDL_GetQueuedAudioSize", m_queued) || !find(sdl, "SDL_PauseAudioDevice", m_pause)
            || !find(sdl, "SDL_CloseAudioDevice", m_close) || m_init(SDL_INIT_AUDIO) != 0) {
            finish();
            return;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = 44100;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 512;
        m_device = m_open(nullptr, 0, &wanted, nullptr, 0);
        if (m_device == 0) {
            m_quit(SDL_INIT_AUDIO);
            finish();
            return;
        }
        // 10 ms: a sharp edge that dies away, the same on both channels.
        std::vector<Sint16> samples;
        for (int frame = 0; frame < 441; ++frame) {
            const auto level = Sint16(20000 * (441 - frame) / 441 * (frame % 8 < 4 ? 1 : -1));
            samples.insert(samples.end(), {level, level});
        }
        m_queue(m_device, samples.data(), Uint32(samples.size() * sizeof(Sint16)));
        m_pause(m_device, 0);
        m_drained.callOnTimeout([this] { closeWhenPlayed(); });
        m_drained.start(5);
    }

private:
    void closeWhenPlayed()
    {
        if (m_queued(m_device) > 0)
            return;
        m_drained.stop();
        m_close(m_device);
        m_quit(SDL_INIT_AUDIO);
        finish();
    }

    static void finish()
    {
        std::puts("clicked");
        std::fflush(stdout);
    }

    decltype(&SDL_InitSubSystem) m_init = nullptr;
    decltype(&SDL_QuitSubSystem) m_quit = nullptr;
    decltype(&SDL_OpenAudioDevice) m_open = nullptr;
    decltype(&SDL_QueueAudio) m_queue = nullptr;
    decltype(&SDL_GetQueuedAudioSize) m_queued = nullptr;
    decltype(&SDL_PauseAudioDevice) m_pause = nullptr;
    decltype(&SDL_CloseAudioDevice) m_close = nullptr;
    SDL_AudioDeviceID m_device = 0;
    QTimer m_drained;
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    int smallPainted = 0;
    PlainWindow *title = nullptr;
    PlainWindow *loading = nullptr;
    // The main window shows once both small windows have been painted, and they go as it comes,
    // as the program's title and gauge do; the main window is built while they are mapped.
    const auto showMain = [&] {
        if (++smallPainted < 2)
            return;
        window.show();
        loading->close();
        title->close();
    };
    title = new PlainWindow(QStringLiteral("Title"), TitleSize, showMain);
    title->setAttribute(Qt::WA_DeleteOnClose);
    title->show();

    window.setWindowTitle(QStringLiteral("Job"));
    for (const char *menu : {"ファイル(&F)", "オプション(&O)", "ヘルプ(&H)"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));
    loading = new PlainWindow(QStringLiteral("Loading"), LoadingSize, showMain);
    loading->setAttribute(Qt::WA_DeleteOnClose);
    loading->show();

    // The click comes once the main window has been painted, so that the start counts the
    // windows alone, as Tokalo's counts its windows beyond the rows under which its sound starts.
    Click click;
    const QSize screen = window.screen()->size();
    window.setCentralWidget(new ImageView(screen, [&click] { click.play(); }));
    window.resize(screen);
    return app.exec();
}
