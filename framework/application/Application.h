#pragma once

#include "controls/Component.h"
#include "controls/Form.h"
#include "reader/builder/Published.h"

#include <memory>
#include <type_traits>

class TWindowSystem;

// The running program: it starts the window system, owns the forms and runs the message
// loop until the main form is closed. Its life has three stages: before Run, during Run,
// and ended, once Run has freed the forms and stopped the window system.
class TApplication : public TComponent, private TFormOwner
{
  public:
    static constexpr std::string_view StaticClassName = "TApplication";

    TApplication();
    ~TApplication() override;

    std::string_view ClassName() const override { return StaticClassName; }

    // Starts the window system, once; later calls do nothing. Standard streams that the
    // program was started without are opened onto /dev/null first. The command line is read
    // only for "--help" and "--version", which are answered on standard output and end the
    // program with status 0 before any window; the window system is handed only the
    // program's name, never the command line, so no argument can change what the program
    // loads or where it shows. Refused with std::logic_error once the application has ended.
    void Initialize();

    // Creates a form of class T, builds it from its stored description and stores it in
    // reference. The first form created is the main form. A description that does not fit
    // the class ends the program with status 1 and the reason on stderr; no half-built
    // window is ever shown. Refused with std::logic_error once the application has ended.
    template <class T> void CreateForm(T*& reference)
    {
        static_assert(std::is_base_of_v<TForm, T>, "CreateForm makes forms");
        PrepareForForms();
        auto form = std::make_unique<T>();
        T& created = *form;
        ReadAndAdoptForm(std::move(form), T::Published());
        reference = &created;
    }

    // Shows the main form and handles the window system's messages until Terminate. On every
    // way out it frees the forms and stops a window system that Initialize started, since the
    // program ends then. Called again from inside the loop, it returns at once.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }

  private:
    enum class TStage
    {
        NotRunning,
        Running,
        Ended,
    };

    void FormClosed(TForm& form, TBadge<TForm>) override;

    void RefuseAfterEnd(const char* call) const;
    // Refuses a form once the application has ended, and starts the window system.
    void PrepareForForms();
    // Builds form from its stored description and owns it from then on; the first form is
    // the main form. A description that does not fit frees the form and ends the program
    // with status 1 and the reason on stderr.
    void ReadAndAdoptForm(std::unique_ptr<TForm> form, const TPublishedTable& published);
    // Frees the forms, then the window system; exitStatus is the status the process ends
    // with should Qt not finish taking the window system down.
    void Shutdown(int exitStatus);

    std::unique_ptr<TWindowSystem> windowSystem_;
    TForm* mainForm_ = nullptr;
    TStage stage_ = TStage::NotRunning;
    bool initialized_ = false;
    bool terminated_ = false;
};

// The way to the program's one application object: Application->Run(). The object is made
// at its first use, so it is ready also for another file's static initialisation, and it is
// never torn down by the exit handlers; Run frees what it holds.
struct TApplicationAccess
{
    TApplication* operator->() const;
    TApplication& operator*() const { return *operator->(); }
};

inline constexpr TApplicationAccess Application{};
