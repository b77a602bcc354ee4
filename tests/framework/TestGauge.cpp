#include "TestGauge.h"

#include "reader/builder/ComponentClasses.h"

namespace
{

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
