/*
 * Fills a form from the description stored for its class among the program's Qt resources.
 * ReadForm loads the text, ReadFormText turns it into tokens and then a tree, and TFormBuilder
 * walks the tree, making controls, assigning properties and filling the form's published fields.
 * The first misfit throws EFormError and nothing is rolled back, so a caller that catches it must
 * discard the form.
 */
#include "FormReader.h"

#include "ComponentClasses.h"
#include "Form.h"
#include "FormLexer.h"
#include "FormParser.h"
#include "QtBridge.h"

#include <QFile>
#include <set>

namespace
{

// Makes the components of a parsed description inside a form, in the order they are
// written, and checks that description and form class fit each other.
class TFormBuilder
{
  public:
    // The builder keeps references to all three arguments, so they must outlive it.
    TFormBuilder(TForm& form, const TPublishedTable& published, const std::string& resource)
        : form_(form), published_(published), resource_(resource),
          reader_(resource, form, published)
    {
    }

    void Build(const TComponentNode& root)
    {
        // Checked before the form is touched, because the fields and properties that follow make
        // sense only for the matching class.
        if (root.ClassName != published_.ClassName)
        {
            Fail(root.ClassWhere, "the description is of class '" + root.ClassName +
                                      "', but the form is a " + published_.ClassName);
        }
        // A form's properties are looked up in the entry for TForm, while messages name the form's
        // own class.
        const TComponentClassInfo* formClass = FindComponentClass(TForm::StaticClassName);
        if (formClass == nullptr)
        {
            // This is a fault in the program rather than in the description, so it is not an
            // EFormError, and CreateForm's handler does not catch it.
            throw std::logic_error("TForm is missing from the class table");
        }
        form_.SetName(root.Name);
        // The form's name goes into the same set as those of its controls, so no control can
        // repeat it.
        names_.insert(root.Name);
        SetProperties(form_, *formClass, published_.ClassName, root.Properties);
        for (const TComponentNode& child : root.Children)
        {
            BuildControl(child, form_);
        }
        // Controls at any depth can fill a field, so this check has to wait until the whole tree
        // is built.
        CheckFieldsFilled(root);
        // Linking the tab order needs all controls in place with their properties assigned, so it
        // comes last.
        form_.Loaded();
    }

  private:
    [[noreturn]] void Fail(TSourcePosition where, const std::string& problem) const
    {
        throw EFormError(resource_, where, problem);
    }

    void BuildControl(const TComponentNode& node, TControl& parent)
    {
        const TComponentClassInfo* info = FindComponentClass(node.ClassName);
        if (info == nullptr)
        {
            Fail(node.ClassWhere, "unknown component class '" + node.ClassName + "'");
        }
        if (info->Create == nullptr)
        {
            Fail(node.ClassWhere, "a " + node.ClassName + " cannot be placed in a form");
        }
        // Names are unique across the whole form, not just within one parent. The test comes
        // before the component is created.
        if (!names_.insert(node.Name).second)
        {
            Fail(node.Where, "a component named '" + node.Name + "' already exists");
        }
        // The form owns the control however deeply it is nested; the parent set below only says
        // where it sits.
        TControl& control = dynamic_cast<TControl&>(form_.InsertComponent(info->Create()));
        control.SetName(node.Name);
        control.SetParent(&parent);
        SetProperties(control, *info, node.ClassName, node.Properties);
        FillField(node, control);
        for (const TComponentNode& child : node.Children)
        {
            // Tested inside the loop, so a class that holds no controls is fine as long as it has
            // no children, and the error points at the first child.
            if (!info->AcceptsControls)
            {
                Fail(child.Where, "a " + node.ClassName + " cannot hold other controls");
            }
            BuildControl(child, control);
        }
    }

    void SetProperties(TComponent& component, const TComponentClassInfo& info,
                       const std::string& className, const std::vector<TPropertyNode>& properties)
    {
        // The set is new for each component, so two controls may set the same property, but one
        // may not set it twice. Properties are assigned in the order they are written.
        std::set<std::string> seen;
        for (const TPropertyNode& property : properties)
        {
            const TPropertyInfo* setter = FindProperty(info, property.Name);
            if (setter == nullptr)
            {
                Fail(property.Where, className + " has no property '" + property.Name + "'");
            }
            if (!seen.insert(property.Name).second)
            {
                Fail(property.Where, "the property '" + property.Name + "' is set twice");
            }
            setter->Assign(component, property.Value, reader_);
        }
    }

    void FillField(const TComponentNode& node, TComponent& component)
    {
        // A control without a matching field is allowed. The reverse, a field without a control,
        // is rejected by CheckFieldsFilled.
        const TPublishedTable::Field* field = published_.FindField(node.Name);
        if (field == nullptr)
        {
            return;
        }
        // Assign reports false when the component is not of the field's class, and the message
        // then names both classes.
        if (!field->Assign(form_, component))
        {
            Fail(node.ClassWhere, "the field '" + node.Name + "' of " + published_.ClassName +
                                      " is a " + field->ClassName + ", not a " + node.ClassName);
        }
        filled_.insert(node.Name);
    }

    void CheckFieldsFilled(const TComponentNode& root) const
    {
        for (const TPublishedTable::Field& field : published_.Fields)
        {
            if (!filled_.contains(field.Name))
            {
                // A missing component has no place of its own in the text, so the error points at
                // the form's.
                Fail(root.Where, published_.ClassName + " has a field '" + field.Name +
                                     "', but the description has no component of that name");
            }
        }
    }

    TForm& form_;
    const TPublishedTable& published_;
    const std::string& resource_;
    TPropertyReader reader_;
    std::set<std::string> names_;
    std::set<std::string> filled_;
};

} // namespace

std::string FormResourceName(std::string_view className)
{
    std::string name(className);
    for (char& c : name)
    {
        // Only ASCII letters change, whatever the locale: TForm1 becomes TFORM1.
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return name;
}

void ReadFormText(TForm& form, const TPublishedTable& published, const std::string& resource,
                  std::string_view text)
{
    const std::vector<TToken> tokens = LexFormText(text, resource);
    // The whole text is parsed before the builder starts, so a syntax error leaves the form
    // unchanged.
    const TComponentNode root = ParseFormTokens(tokens, resource);
    TFormBuilder(form, published, resource).Build(root);
}

void ReadForm(TForm& form, const TPublishedTable& published)
{
    const std::string resource = FormResourceName(published.ClassName);
    QFile file(QStringLiteral(":/forms/") + ToQString(resource));
    if (!file.open(QIODevice::ReadOnly))
    {
        throw EFormError(resource, "no form description is stored for " + published.ClassName);
    }
    // The view passed on points into this array, which therefore has to live until ReadFormText
    // returns. The explicit size means that a NUL byte does not cut the text short.
    const QByteArray text = file.readAll();
    ReadFormText(form, published, resource,
                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}
