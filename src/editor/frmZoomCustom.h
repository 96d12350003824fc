#pragma once
// The custom-zoom window: a slider from 25% to 400% that zooms both canvases
// as it moves. It closes itself as soon as it loses the focus; each opening
// starts afresh from the active drawing's zoom.

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QSlider;

class frmZoomCustom : public QWidget {
    Q_OBJECT
public:
    // What the window needs of the main window.
    struct MainWindowCalls {
        std::function<void(double)> ZoomRate;                // zooms both canvases to a percentage
        std::function<void(const QString&)> SetZoomText;     // the zoom box's text
    };

    frmZoomCustom(MainWindowCalls calls, QWidget* mainWindow = nullptr);

    // Shows the window, not modal; an open one is brought to the front.
    static frmZoomCustom* ShowZoomCustom(MainWindowCalls calls, QWidget* mainWindow);

    static constexpr int MinZoom = 25;
    static constexpr int MaxZoom = 400;

    QLabel* Zoomlb;
    QSlider* Slider1;

    void Form_Load();
    void Slider1_Scroll();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes the window once the focus has left it.
    void FocusLost();

    MainWindowCalls m_calls;
    bool m_hadFocus = false;
};
