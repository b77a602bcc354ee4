#pragma once

// Qt's own plain text box as the memo of the program's window is shown: the same place and
// size in a window of the form's client size, the same font (the free face the framework
// draws the design's "MS Sans Serif" with, at the design's size) and the same scroll-bar
// policy. The peer that the memo's benchmarks measure it against.

#include <QFont>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

struct TMemoPeer
{
    std::unique_ptr<QWidget> Window;
    QPlainTextEdit* Editor = nullptr;
};

inline TMemoPeer MakeMemoPeer()
{
    TMemoPeer peer{std::make_unique<QWidget>(), nullptr};
    peer.Window->resize(417, 217);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    peer.Window->setFont(font);
    peer.Editor = new QPlainTextEdit(peer.Window.get());
    peer.Editor->setGeometry(16, 104, 385, 105);
    peer.Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    peer.Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return peer;
}
