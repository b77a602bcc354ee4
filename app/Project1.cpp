/*
 * Initializes the application, creates Form1, then hands control to Run.
 */
#include "app/Unit1.h"
#include "application/Application.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
