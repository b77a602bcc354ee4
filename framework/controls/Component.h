#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The root of every framework class; an event's sender is passed as a TObject.
class TObject
{
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A named part of the program that may own other components. An owner frees what it
// owns when it is freed itself, the newest component first.
class TComponent : public TObject
{
  public:
    static constexpr std::string_view StaticClassName = "TComponent";

    TComponent() = default;
    ~TComponent() override;

    virtual std::string_view ClassName() const { return StaticClassName; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    TComponent* Owner() const { return owner_; }

    // Takes ownership of component; the returned reference stays valid until this frees it.
    template <class T> T& InsertComponent(std::unique_ptr<T> component)
    {
        // The component adopted is the one just handed in, so it is a T.
        return static_cast<T&>(AdoptComponent(std::move(component)));
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent& Components(int index) const;

    // The owned component of that name, or nullptr if there is none.
    TComponent* FindComponent(std::string_view name) const;

  protected:
    void DestroyComponents();

  private:
    TComponent& AdoptComponent(std::unique_ptr<TComponent> component);

    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
};
