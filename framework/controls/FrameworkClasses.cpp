#include "controls/FrameworkClasses.h"

#include "base/Lookup.h"
#include "controls/BitBtn.h"
#include "controls/Button.h"
#include "controls/ComponentClass.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/Panel.h"

namespace
{

// Named here rather than found through objects that make themselves known as the program
// starts: a static library's object that nothing refers to is left out of the program by the
// linker, and with it anything it would have made known. This list refers to each row, so
// every row it names is linked, and the rows are constant, so that no order of starting
// matters.
constexpr const TComponentClass* FrameworkClasses[] = {
    &ClassOf<TControl>(), &ClassOf<TForm>(),   &ClassOf<TPanel>(),
    &ClassOf<TMemo>(),    &ClassOf<TButton>(), &ClassOf<TBitBtn>(),
};

} // namespace

const TComponentClass* FindFrameworkClass(std::string_view name)
{
    const TComponentClass* const* found = FindEntry(FrameworkClasses, name, &TComponentClass::Name);
    return found != nullptr ? *found : nullptr;
}
