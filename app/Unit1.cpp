#include "app/Unit1.h"

#include "search/Polydivisible.h"

TForm1* Form1 = nullptr;

const TPublishedTable& TForm1::Published()
{
    static const TPublishedTable table{
        "TForm1",
        {
            PublishedField("Button1", &TForm1::Button1),
            PublishedField("Memo1", &TForm1::Memo1),
            PublishedField("Panel1", &TForm1::Panel1),
            PublishedField("BitBtn1", &TForm1::BitBtn1),
            PublishedField("BitBtn2", &TForm1::BitBtn2),
        },
        {
            PublishedMethod("Button1Click", &TForm1::Button1Click),
        },
    };
    return table;
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    FindPolydivisibleNumbers([this](const ResultLine& line) { Memo1->Lines().Add(line); });
}
