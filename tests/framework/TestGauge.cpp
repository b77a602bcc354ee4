#include "TestGauge.h"

#include "controls/EditTransactionPart.h"
#include "reader/builder/ComponentClasses.h"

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
    TTestGauge& gauge_;
    std::string caption_;
    int level_;
};

struct TGaugeDescription : TPropertiesOf<TTestGauge>
{
    static constexpr TPropertyInfo Properties[] = {
        CaptionProperty<TTestGauge>(),
        Property("Level",
                 [](TTestGauge& gauge, const TValueNode& value, const TPropertyReader& reader)
                 { gauge.SetLevel(reader.Integer(value, 0, 10)); }),
    };
};

const TRegisteredClass<TTestGauge, TPanel> Registered(TGaugeDescription::Properties, true);

} // namespace

std::unique_ptr<TEditTransactionPart> TTestGauge::BeginEdits()
{
    return std::make_unique<TGaugePart>(*this);
}
