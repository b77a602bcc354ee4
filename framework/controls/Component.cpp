/*
 * Keeps owned components in a list in the order they were adopted: adopting appends and records
 * the owner, lookup goes by index or name, and freeing empties the list from its end.
 */
#include "controls/Component.h"

#include "base/Lookup.h"

#include <stdexcept>

TComponent::~TComponent()
{
    DestroyComponents();
}

TComponent& TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
    {
        throw std::out_of_range("component index out of range");
    }
    return *components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    // Only direct components are searched; of two with the same name, the older is found.
    const auto* found = FindEntry(components_, name,
                                  [](const std::unique_ptr<TComponent>& component)
                                  { return std::string_view(component->Name()); });
    return found != nullptr ? found->get() : nullptr;
}

void TComponent::DestroyComponents()
{
    // Newest first, so that nothing outlives a component it was created after and may use.
    while (!components_.empty())
    {
        // Taken off the list before it is freed, so that a search made during its destruction
        // cannot find it.
        std::unique_ptr<TComponent> newest = std::move(components_.back());
        components_.pop_back();
        newest.reset();
    }
}

TComponent& TComponent::AdoptComponent(std::unique_ptr<TComponent> component)
{
    component->owner_ = this;
    components_.push_back(std::move(component));
    return *components_.back();
}
