#include "TestGauge.h"
#include "controls/Form.h"
#include "reader/builder/FormReader.h"
#include "reader/builder/Published.h"

#include <gtest/gtest.h>

namespace
{

// A form whose description uses the tests' own control, which the form class names and
// nothing else in this program refers to: no code here makes, casts or calls a gauge of its
// own, so the linker takes the gauge's object from its static library for the class row alone.
class TGaugeForm : public TForm
{
  public:
    static const TPublishedTable& Published()
    {
        static const TPublishedTable table{"TGaugeForm", {}, {}, {PublishedClass<TTestGauge>()}};
        return table;
    }
};

} // namespace

// A control class that made itself known as the program starts, from an object of its own,
// would be missing here: the linker leaves out an object of a static library that nothing
// refers to. The form's reference to the class row keeps it.
TEST(ClassLibrary, AClassThatOnlyAFormNamesIsLinkedAndRead)
{
    TGaugeForm form;
    ReadFormText(form, TGaugeForm::Published(), "TGAUGEFORM",
                 "F: TGaugeForm {\n  G: TTestGauge { Level = 3 }\n}\n");
    ASSERT_EQ(form.ControlCount(), 1);
    EXPECT_EQ(form.Controls(0).ClassName(), "TTestGauge");
    EXPECT_EQ(static_cast<const TTestGauge&>(form.Controls(0)).Level(), 3);
}
