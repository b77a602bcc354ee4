#include "Memo.h"

#include "QtBridge.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

namespace
{

// The lines of a memo, read from and written to its document block by block, so that an
// append costs the same however long the text already is.
class TMemoLines : public TStrings
{
  public:
    explicit TMemoLines(QPlainTextEdit& editor) : document_(*editor.document()) {}

    int Count() const override
    {
        const int blocks = document_.blockCount();
        return document_.lastBlock().length() <= 1 ? blocks - 1 : blocks;
    }

    std::string Strings(int index) const override
    {
        if (index < 0 || index >= Count())
        {
            throw std::out_of_range("line index out of range");
        }
        return ToStdString(document_.findBlockByNumber(index).text());
    }

    int Add(std::string_view text) override
    {
        QTextCursor cursor(&document_);
        cursor.movePosition(QTextCursor::End);
        // Where the text already ends in a line break, the empty last line takes the text.
        // The break and the text go in as one edit, so the memo lays out the new line once.
        const bool startsNewLine = cursor.block().length() > 1;
        cursor.insertText(startsNewLine ? QLatin1Char('\n') + ToQString(text) : ToQString(text));
        return Count() - 1;
    }

    std::string Text() const override { return ToStdString(document_.toPlainText()); }

    void Clear() override { document_.clear(); }

  private:
    QTextDocument& document_;
};

std::unique_ptr<QPlainTextEdit> MakeEditor()
{
    auto editor = std::make_unique<QPlainTextEdit>();
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor->setTabChangesFocus(true);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setFocusPolicy(Qt::StrongFocus);
    return editor;
}

} // namespace

TMemo::TMemo() : TControl(MakeEditor())
{
    lines_ = std::make_unique<TMemoLines>(dynamic_cast<QPlainTextEdit&>(Widget()));
    SetColor(TColor::clWindow);
}

TMemo::~TMemo() = default;
