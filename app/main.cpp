// kw62.exe: the application object, its title and the dialog as main window.
#include "app/Unit1.h"

int main() {
    auto& Application = platform::ui::Application::Instance();
    Application.Initialize();
    Application.mainFormOnTaskBar = true;
    Application.title = kAppTitle;
    TForm1 form;
    Form1 = &form;
    Application.CreateForm(form);
    const int result = Application.Run();
    Form1 = nullptr;
    return result;
}
