#pragma once

#include "controls/BitBtn.h"
#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/Panel.h"
#include "reader/builder/Published.h"

// The main window. Its controls and their layout come from its stored form description;
// a press of the compute button appends each number the search finds to the memo.
class TForm1 : public TForm
{
  public:
    TButton* Button1 = nullptr;
    TMemo* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;

    void Button1Click(TObject* Sender);

    static const TPublishedTable& Published();
};

extern TForm1* Form1;
