#pragma once

// The main window built directly with Qt, control by control, as a peer for the framework's
// window built from its stored description: the same widgets, font, glyphs, window icon and
// outer size.

#include "FormIcon.h"
#include "base/Graphics.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

// The icon that the form's description holds (FormIcon.h, taken from it by the build), in
// the 16 standard colours.
inline QIcon BareWindowIcon()
{
    QImage image(TIcon::Size, TIcon::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < TIcon::Size; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < TIcon::Size; ++x)
        {
            const char pixel = FormIconRows[y][x];
            if (pixel != TIcon::Transparent)
            {
                const int index = pixel <= '9' ? pixel - '0' : pixel - 'A' + 10;
                line[x] = 0xFF000000u | TIcon::Palette[index];
            }
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

// Gives the window the outer size asked for once the window manager's frame is known, as
// the program's window takes its designed outer size: Qt's resize() sizes the client only.
class TBareOuterSize : public QObject
{
  public:
    TBareOuterSize(QWidget& window, QSize outer) : QObject(&window), window_(&window), outer_(outer)
    {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        {
            const QSize frame = window_->frameGeometry().size() - window_->size();
            if (!frame.isNull())
            {
                window_->removeEventFilter(this);
                window_->resize(outer_ - frame);
            }
        }
        return false;
    }

  private:
    QWidget* window_;
    QSize outer_;
};

inline std::unique_ptr<QWidget> MakeBareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle("Ziffernreigen");
    window->setWindowIcon(BareWindowIcon());
    window->move(469, 262);
    window->resize(429, 254);
    new TBareOuterSize(*window, QSize(429, 254));
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    window->setFont(font);

    auto* panel = new QFrame(window.get());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 417, 217);

    auto* memo = new QPlainTextEdit(panel);
    memo->setGeometry(16, 104, 385, 105);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* compute = new QPushButton("Ziffernreigen berechen!", panel);
    compute->setGeometry(16, 8, 385, 25);
    auto* retry = new QPushButton("&Wiederholen", panel);
    retry->setGeometry(16, 40, 385, 25);
    retry->setIcon(QIcon(":/glyphs/BBRETRY.xpm"));
    auto* close = new QPushButton(QString::fromUtf8("S&chließen"), panel);
    close->setGeometry(16, 72, 385, 25);
    close->setIcon(QIcon(":/glyphs/BBCLOSE.xpm"));
    QObject::connect(close, &QPushButton::clicked, window.get(), &QWidget::close);

    QWidget::setTabOrder(memo, compute);
    QWidget::setTabOrder(compute, retry);
    QWidget::setTabOrder(retry, close);
    memo->setFocus();
    return window;
}
