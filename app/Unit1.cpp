// TForm1: the layout of the dialog and its handlers, from showing the window
// to closing it.
#include "app/Unit1.h"

#include "conversion/conversion.h"
#include "exe_paths.h"

namespace ui = platform::ui;

std::u16string ExeDir;
TForm1* Form1 = nullptr;

namespace {
// Money green, on the window and both panels.
constexpr ui::Color kMoneyGreen{192, 220, 192};

void Place(ui::Control& c, int left, int top, int width = 0, int height = 0) {
    c.bounds = {left, top, width, height};
}

void Dock(ui::Control& c, ui::Align align, int height = 0) {
    c.align = align;
    c.bounds.height = height;
}
}  // namespace

std::vector<std::u16string> OutputStyleItems() {
    std::vector<std::u16string> items;
    for (int i = 0; i < engine::kOutputStyleCount; ++i)
        items.emplace_back(engine::OutputStyleItem(i));
    return items;
}

TForm1::TForm1() {
    SetCaption(kAppTitle);
    clientWidth = 475;
    clientHeight = 351;
    color = kMoneyGreen;
    font = {u"Tahoma", 13};
    Panel1.color = kMoneyGreen;
    Panel2.color = kMoneyGreen;

    Dock(Panel2, ui::Align::Bottom, 41);
    Place(Button1, 4, 4, 85, 35);
    Place(Button2, 100, 4, 130, 35);
    Button1.isDefault = true;
    Button2.isCancel = true;
    // Enter in the test input tries the value rather than converting the drawing.
    Edit1.enterButton = &Button3;

    Dock(Panel1, ui::Align::Client);
    Dock(Label1, ui::Align::Top, 16);
    Dock(Label2, ui::Align::Top, 16);
    Dock(LabelM, ui::Align::Bottom, 16);
    Place(RadioGroup1, 8, 40, 265, 81);
    Place(RadioGroup2, 288, 39, 177, 82);
    Place(Label3, 4, 127);
    Place(Label4, 4, 149);
    Place(Label8, 8, 175);
    Place(ComboBox1, 80, 171, 193, 24);
    Place(Label7, 287, 175);
    Place(ComboBox3, 368, 171, 97, 24);
    Place(Label6, 46, 201);
    Place(ComboBox2, 200, 195, 73, 24);
    Place(CheckBox1, 304, 201, 161, 17);
    Place(CheckBox2, 200, 225, 97, 17);
    Place(CheckBox3, 304, 225, 161, 17);
    Place(Label9, 8, 263);
    Place(Edit1, 64, 256, 137, 33);
    Place(Button3, 208, 256, 65, 33);
    Place(Edit2, 280, 256, 185, 33);

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    ComboBox1.onChange = [this] { EnableNoUnit(); };
}

TForm1::~TForm1() = default;

void TForm1::FormShow() {
    const std::u16string exe = ui::Application::Instance().ExeName();
    ExeDir = ExeDirOf(exe);
    DatFile = DatFileOf(exe);
    OpenDatFile();
    LabelM.SetCaption(u"");
    OKflag = false;
    LoadSelection();
    RadioGroup1.SetItemIndex(JWWset[1]);
    RadioGroup2.SetItemIndex(JWWset[2]);
    ComboBox1.SetItemIndex(JWWset[3]);
    ComboBox2.SetItemIndex(JWWset[4]);
    ComboBox3.SetItemIndex(JWWset[5]);
    CheckBox1.SetChecked(JWWset[6] != 0);
    CheckBox2.SetChecked(JWWset[7] != 0);
    CheckBox3.SetChecked(JWWset[8] != 0);
    EnableNoUnit();
}

void TForm1::EnableNoUnit() {
    const int style = ComboBox1.ItemIndex();
    CheckBox3.SetEnabled(style < 0 || engine::IsSingleUnitStyle(style));
}

void TForm1::TakeCheckBoxes() {
    JWWset[6] = CheckBox1.Checked() ? 1 : 0;
    JWWset[7] = CheckBox2.Checked() ? 1 : 0;
    JWWset[8] = CheckBox3.Checked() ? 1 : 0;
}

bool TForm1::TakeListChoices() {
    ui::ComboBox* lists[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    for (int i = 0; i < 3; ++i) JWWset[3 + i] = lists[i]->ItemIndex();
    for (int i = 0; i < 3; ++i) {
        if (JWWset[3 + i] != -1) continue;
        ui::MessageBeep(ui::BeepKind::Simple);
        lists[i]->SetFocus();
        return false;
    }
    return true;
}

void TForm1::Button1Click() {
    JWWset[1] = RadioGroup1.ItemIndex();
    JWWset[2] = RadioGroup2.ItemIndex();
    if (JWWset[1] == 0 && JWWset[2] == 0) {
        ui::ShowMessage(u"変換を行わない指定となっています。");
        RadioGroup1.SetFocus();
        return;
    }
    if (!TakeListChoices()) return;
    TakeCheckBoxes();
    OKflag = true;
    Close();
}

void TForm1::Button2Click() {
    OKflag = false;
    Close();
}

// Converts the test field with the current choices; the drawing is not touched.
void TForm1::Button3Click() {
    if (!TakeListChoices()) return;
    TakeCheckBoxes();
    Edit2.SetText(PreviewString(Edit1.Text(), UnitOptions()));
}

void TForm1::FormClose() {
    if (OKflag) {
        ConvertAndWriteSelection();
        SaveDatFile();
    }
    ReleaseSelection();
}

engine::UnitOptions TForm1::UnitOptions() const {
    return {JWWset[3], JWWset[4], JWWset[5], JWWset[6], JWWset[7], JWWset[8]};
}
