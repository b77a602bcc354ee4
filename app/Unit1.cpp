/*
 * Lists the form's controls and click handler in a table built once, and sends the search's lines
 * to the memo.
 */
#include "app/Unit1.h"

#include "search/Polydivisible.h"

TForm1* Form1 = nullptr;

const TPublishedTable& TForm1::Published()
{
    static const TPublishedTable table{
        "TForm1",
        {
            PUBLISHED_FIELD(&TForm1::Button1),
            PUBLISHED_FIELD(&TForm1::Memo1),
            PUBLISHED_FIELD(&TForm1::Panel1),
            PUBLISHED_FIELD(&TForm1::BitBtn1),
            PUBLISHED_FIELD(&TForm1::BitBtn2),
        },
        {
            PUBLISHED_METHOD(&TForm1::Button1Click),
        },
    };
    return table;
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    // Lines are appended as they are found, so earlier ones stay after another press.
    FindPolydivisibleNumbers([this](const ResultLine& line) { Memo1->Lines().Add(line); });
}
