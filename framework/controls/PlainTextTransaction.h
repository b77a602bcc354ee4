#pragma once

#include "controls/EditTransaction.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>

// A plain text editor's part of an event's edit transaction. The event's edits form one step
// of the document's history, which a failed event undoes; the caret goes back to where it
// was, and steps the user could redo are offered again. (Qt drops those at the first write,
// so their texts are kept when the event begins.)
class TPlainTextTransaction : public TEditTransactionPart
{
  public:
    explicit TPlainTextTransaction(QPlainTextEdit& editor);

    void End() override;
    // Ends the event's writes and puts the caret where caret is, which brings it into view:
    // where the writes would have put it, had the document been laid out as they went.
    void EndWithCaret(QTextCursor caret);
    void TakeBack() override;

  private:
    // More than any user undoes in a row; steps beyond stay where they are when no event fails.
    static constexpr int MaximumRedoableSteps = 1000;

    static QStringList RedoableTexts(QTextDocument& document);
    void RestoreCaret() const;

    QPointer<QPlainTextEdit> editor_;
    QTextCursor edit_;
    int undoSteps_ = 0;
    int anchor_ = 0;
    int position_ = 0;
    // The text now and after each step the user could redo; empty when there are none.
    QStringList redoable_;
};
