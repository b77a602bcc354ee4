/*
 * Turns the text of a form description into the components of a form. ReadForm fetches the text
 * from the program's Qt resources, ReadFormText lexes and parses it into a tree, and TFormBuilder
 * walks that tree from the root down. Each control is created, named, given its properties and
 * stored in its published field before its children are built. The first misfit ends the work by
 * an exception and leaves the form partly built, and ReadFormText adds the description's name to
 * the error on its way out.
 */
#include "reader/builder/FormReader.h"

#include "controls/ComponentClass.h"
#include "controls/Form.h"
#include "controls/FrameworkClasses.h"
#include "qt/Conversions.h"
#include "reader/builder/PropertyReader.h"
#include "reader/syntax/FormLexer.h"
#include "reader/syntax/FormParser.h"

#include <QResource>
#include <set>

// Makes the components of a parsed description inside a form, in the order they are
// written, and checks that description and form class fit each other. At the end it tells
// the form that its description has been read.
class TFormBuilder
{
  public:
    // Both arguments are kept by reference and must outlive the builder. A builder serves for one
    // Build, since names_ and filled_ are not cleared afterwards.
    TFormBuilder(TForm& form, const TPublishedTable& published) : form_(form), published_(published)
    {
    }

    void Build(const TComponentNode& root)
    {
        // Checked before the form is touched, so a description of another class changes nothing in
        // it.
        if (root.ClassName != published_.ClassName)
        {
            FailAt(root.ClassWhere, "the description is of class '" + root.ClassName +
                                        "', but the form is a " + published_.ClassName);
        }
        form_.SetName(root.Name);
        // The form's own name takes a place in the set too, so a control of the same name is
        // refused as a duplicate.
        names_.insert(root.Name);
        // The properties are looked up in TForm's description, while messages name the program's
        // own form class.
        SetProperties(form_, ClassOf<TForm>(), published_.ClassName, root.Properties);
        for (const TComponentNode& child : root.Children)
        {
            BuildControl(child, form_);
        }
        // This has to wait until the whole tree is built, because a field may be filled by a
        // control at any depth.
        CheckFieldsFilled(root);
        // Reached only when nothing before it failed, so a form that was read in part is not told
        // that its reading is finished.
        form_.FinishReading(TBadge<TFormBuilder>());
    }

  private:
    // The class and the name are checked before the control is made, so a refused node creates
    // nothing. The function calls itself for the children, with the new control as their parent.
    void BuildControl(const TComponentNode& node, TControl& parent)
    {
        const TComponentClass* info = FindClass(node);
        if (info == nullptr)
        {
            FailAt(node.ClassWhere, "unknown component class '" + node.ClassName + "'");
        }
        if (info->Create == nullptr)
        {
            FailAt(node.ClassWhere, "a " + node.ClassName + " cannot be placed in a form");
        }
        // One set serves the whole form, so two controls may not share a name even when they sit
        // on different parents.
        if (!names_.insert(node.Name).second)
        {
            FailAt(node.Where, "a component named '" + node.Name + "' already exists");
        }
        // The new control is handed to the form whatever its depth, while parent is the control it
        // is made on. The steps below use the reference that the form gives back.
        TControl& control = form_.InsertComponent(info->Create(parent));
        control.SetName(node.Name);
        SetProperties(control, *info, node.ClassName, node.Properties);
        FillField(node, control);
        for (const TComponentNode& child : node.Children)
        {
            // Tested inside the loop, so that a control without children passes and the message
            // points at the first child that has no place there.
            if (!info->AcceptsControls)
            {
                FailAt(child.Where, "a " + node.ClassName + " cannot hold other controls");
            }
            BuildControl(child, control);
        }
    }

    // The class that node names: the framework's own, or a class of the program's that the
    // form class makes known, through a field or by name. Two classes of one name are refused,
    // since the reader would make a control of the one that the program may not have meant.
    const TComponentClass* FindClass(const TComponentNode& node) const
    {
        const std::string& name = node.ClassName;
        const TComponentClass* found = FindFrameworkClass(name);
        const auto consider = [&](const TComponentClass& candidate)
        {
            // The comparison with found is by address: three fields of one class offer the same
            // description three times, and that is no clash.
            if (candidate.Name != name || &candidate == found)
            {
                return;
            }
            if (found != nullptr)
            {
                FailAt(node.ClassWhere, "two component classes known to " + published_.ClassName +
                                            " are named '" + name + "'");
            }
            found = &candidate;
        };
        // Neither loop stops at a match, since only by going through the remaining classes does a
        // second one of the same name come to light. Class must not be null in a field.
        for (const TPublishedTable::Field& field : published_.Fields)
        {
            consider(*field.Class);
        }
        for (const TComponentClass* programClass : published_.Classes)
        {
            consider(*programClass);
        }
        return found;
    }

    // The properties are assigned in the order they are written. The set of names seen belongs to
    // this one call, so the same property may be set on other components.
    void SetProperties(TComponent& component, const TComponentClass& info,
                       const std::string& className, const std::vector<TPropertyNode>& properties)
    {
        std::set<std::string> seen;
        for (const TPropertyNode& property : properties)
        {
            const TPropertyRow* setter = info.FindProperty(property.Name);
            if (setter == nullptr)
            {
                FailAt(property.Where, className + " has no property '" + property.Name + "'");
            }
            if (!seen.insert(property.Name).second)
            {
                FailAt(property.Where, "the property '" + property.Name + "' is set twice");
            }
            // The reader gets the form and its published table beside the value, because an event
            // is bound to a method of the form and not of the component.
            setter->Assign(component, TPropertyReader(form_, published_, property.Value));
        }
    }

    void FillField(const TComponentNode& node, TComponent& component)
    {
        const TPublishedTable::Field* field = published_.FindField(node.Name);
        // A control without a published field is allowed. The opposite case, a field without a
        // control, is refused by CheckFieldsFilled.
        if (field == nullptr)
        {
            return;
        }
        if (!field->Assign(form_, component))
        {
            FailAt(node.ClassWhere, "the field '" + node.Name + "' of " + published_.ClassName +
                                        " is a " + std::string(field->Class->Name) + ", not a " +
                                        node.ClassName);
        }
        // Noted only after the assignment succeeded, as CheckFieldsFilled relies on this set.
        filled_.insert(node.Name);
    }

    void CheckFieldsFilled(const TComponentNode& root) const
    {
        for (const TPublishedTable::Field& field : published_.Fields)
        {
            // Fields are tested in the order of the published table and the first unfilled one is
            // reported, at the position of the form itself, as no component exists to point at.
            if (!filled_.contains(field.Name))
            {
                FailAt(root.Where, published_.ClassName + " has a field '" + field.Name +
                                       "', but the description has no component of that name");
            }
        }
    }

    TForm& form_;
    const TPublishedTable& published_;
    std::set<std::string> names_;
    std::set<std::string> filled_;
};

std::string FormDescriptionLabel(std::string_view className)
{
    std::string name(className);
    for (char& c : name)
    {
        // Only the letters a to z are changed; digits and the bytes of other characters stay as
        // they are, whatever the locale.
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
    // Lexing and parsing stand inside the try as well, so that their errors also get the name of
    // the description, which they are not given. Exceptions of other types pass through unchanged.
    try
    {
        const TComponentNode root = ParseFormTokens(LexFormText(text));
        TFormBuilder(form, published).Build(root);
    }
    catch (const EFormError& error)
    {
        throw error.InResource(resource);
    }
}

void ReadForm(TForm& form, const TPublishedTable& published)
{
    const std::string label = FormDescriptionLabel(published.ClassName);
    // The build stores each description under its class's name, uncompressed: its bytes are
    // read where the program holds them, without a file opened on them or a copy.
    const QResource resource(QStringLiteral(":/forms/") + ToQString(published.ClassName));
    if (!resource.isValid())
    {
        // There is no text to point into, so the error carries no position.
        throw EFormError(label, std::nullopt,
                         "no form description is stored for " + published.ClassName);
    }
    // The array must live until ReadFormText returns, which sees the bytes only through a view.
    // The size is passed along, so the text needs no closing zero.
    const QByteArray text = resource.uncompressedData();
    ReadFormText(form, published, label,
                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}
