/*
 * Gives a panel-derived control its class row and its part in an edit transaction: BeginEdits
 * captures caption and level, and TakeBack writes them back through the setters.
 */
#include "TestGauge.h"

#include "controls/ComponentClass.h"
#include "controls/EditTransactionPart.h"

namespace
{

class TGaugePart final : public TEditTransactionPart
{
  public:
    explicit TGaugePart(TTestGauge& gauge)
        : gauge_(gauge), caption_(gauge.Caption()), level_(gauge.Level())
    {
    }

    void TakeBack() override
    {
        gauge_.SetCaption(caption_);
        gauge_.SetLevel(level_);
    }

  private:
    // A reference, so the gauge must outlive this part; the two members below are copies that
    // later edits leave alone.
    TTestGauge& gauge_;
    std::string caption_;
    int level_;
};

struct TGaugeProperties : TPropertiesOf<TTestGauge>
{
    // The bounds 0 and 10 are given here because SetLevel itself stores any int.
    static constexpr TPropertyRow Rows[] = {
        CaptionProperty<TTestGauge>(),
        Property("Level", [](TTestGauge& gauge, const TPropertyValue& value)
                 { gauge.SetLevel(value.Integer(0, 10)); }),
    };
};

} // namespace

std::unique_ptr<TEditTransactionPart> TTestGauge::BeginEdits()
{
    return std::make_unique<TGaugePart>(*this);
}

constinit const TComponentClassOf<TTestGauge> TTestGauge::Class =
    DescribeClass<TTestGauge, TPanel>(THolds::Controls, TGaugeProperties::Rows);
