#pragma once

// The main window built directly with Qt, control by control, as a peer for the framework's
// window built from its stored description.

#include <QFrame>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

inline std::unique_ptr<QWidget> MakeBareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle("Ziffernreigen");
    window->move(469, 262);
    window->resize(429, 254);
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
