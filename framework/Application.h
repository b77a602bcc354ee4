#pragma once

#include "Component.h"
#include "Form.h"
#include "FormReader.h"

#include <memory>
#include <string>
#include <type_traits>

class QApplication;

// The running program: it starts the window system, owns the forms and runs the message
// loop until the main form is closed.
class TApplication : public TComponent
{
  public:
    static constexpr std::string_view StaticClassName = "TApplication";

    TApplication();
    ~TApplication() override;

    std::string_view ClassName() const override { return StaticClassName; }

    // Starts the window system, once; later calls do nothing. It is handed only the
    // program's name, never the command line, so no argument can change what the program
    // loads or where it shows.
    void Initialize();

    // Creates a form of class T, builds it from its stored description and stores it in
    // reference. The first form created is the main form. A description that does not fit
    // the class ends the program with status 1 and the reason on stderr; no half-built
    // window is ever shown.
    template <class T> void CreateForm(T*& reference)
    {
        static_assert(std::is_base_of_v<TForm, T>, "CreateForm makes forms");
        Initialize();
        auto form = std::make_unique<T>();
        std::string failure;
        try
        {
            ReadForm(*form, T::Published());
        }
        catch (const EFormError& error)
        {
            failure = error.what();
        }
        if (!failure.empty())
        {
            form.reset();
            ExitOnFormError(failure);
        }
        reference = &InsertComponent(std::move(form));
        if (mainForm_ == nullptr)
        {
            mainForm_ = reference;
        }
    }

    // Shows the main form and handles the window system's messages until Terminate. If
    // Initialize started the window system, Run frees the forms and stops it before it
    // returns, since the program ends then.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }

  private:
    // Frees the forms, then the window system.
    void Shutdown();
    [[noreturn]] void ExitOnFormError(const std::string& failure);

    std::unique_ptr<QApplication> qtApplication_;
    TForm* mainForm_ = nullptr;
    bool initialized_ = false;
    bool terminated_ = false;
};

// The program's one application object.
extern TApplication* const Application;
