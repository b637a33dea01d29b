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

// What the status line asks for while a list has no choice, by list, and
// while neither group converts anything.
constexpr std::u16string_view kChooseList[] = {u"変換単位を選んでください",
                                               u"小数点以下桁数を選んでください",
                                               u"すぐ下の桁の丸め方を選んでください"};
constexpr std::u16string_view kChooseGroup = u"変換する文字データか寸法図形データを選んでください";

// The first of the three lists (0 to 2) that has no choice in set, or -1.
int FirstMissingList(const TForm1::ChoiceSet& set) {
    for (int i = 0; i < 3; ++i)
        if (set[3 + i] == -1) return i;
    return -1;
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
    // The row below: the host's form of a number, then the 尺 of the module.
    Place(CheckBox2, 8, 225, 92, 17);
    Place(CheckBox3, 104, 225, 128, 17);
    Place(CheckBox4, 236, 225, 229, 17);
    Place(Label9, 8, 263);
    Place(Edit1, 64, 256, 137, 33);
    Place(Button3, 208, 256, 65, 33);
    Place(Edit2, 280, 256, 185, 33);

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    for (ui::Control* choice : std::initializer_list<ui::Control*>{
             &RadioGroup1, &RadioGroup2, &ComboBox1, &ComboBox2, &ComboBox3, &CheckBox1, &CheckBox2,
             &CheckBox3, &CheckBox4})
        choice->onChange = [this] { ChoicesChanged(); };
}

TForm1::~TForm1() = default;

void TForm1::FormShow() {
    const std::u16string exe = ui::Application::Instance().ExeName();
    ExeDir = ExeDirOf(exe);
    DatFile = DatFileOf(exe);
    OpenDatFile();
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
    CheckBox4.SetChecked(JWWset[9] != 0);
    ChoicesChanged();
}

// The unit list decides whether 「単位を付けない」 applies, and every choice
// what OK would do.
void TForm1::ChoicesChanged() {
    EnableNoUnit();
    ShowCount();
}

void TForm1::EnableNoUnit() {
    const int style = ComboBox1.ItemIndex();
    CheckBox3.SetEnabled(style < 0 || engine::IsSingleUnitStyle(style));
}

TForm1::ChoiceSet TForm1::ShownSet() {
    return {0,
            RadioGroup1.ItemIndex(),
            RadioGroup2.ItemIndex(),
            ComboBox1.ItemIndex(),
            ComboBox2.ItemIndex(),
            ComboBox3.ItemIndex(),
            CheckBox1.Checked() ? 1 : 0,
            CheckBox2.Checked() ? 1 : 0,
            CheckBox3.Checked() ? 1 : 0,
            CheckBox4.Checked() ? 1 : 0};
}

ConversionChoices TForm1::ChoicesOf(const ChoiceSet& set) {
    return {set[1], set[2], {set[3], set[4], set[5], set[6], set[7], set[8], set[9]}};
}

bool TForm1::TakeListChoices(const ChoiceSet& shown) {
    for (int i = 3; i <= 5; ++i) JWWset[i] = shown[i];
    const int missing = FirstMissingList(shown);
    if (missing < 0) return true;
    ui::ComboBox* lists[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    ui::MessageBeep(ui::BeepKind::Simple);
    lists[missing]->SetFocus();
    return false;
}

void TForm1::TakeCheckBoxes(const ChoiceSet& shown) {
    for (int i = 6; i <= 9; ++i) JWWset[i] = shown[i];
}

void TForm1::Button1Click() {
    const ChoiceSet shown = ShownSet();
    JWWset[1] = shown[1];
    JWWset[2] = shown[2];
    if (JWWset[1] == 0 && JWWset[2] == 0) {
        ui::ShowMessage(u"変換を行わない指定となっています。");
        RadioGroup1.SetFocus();
        return;
    }
    if (!TakeListChoices(shown)) return;
    TakeCheckBoxes(shown);
    OKflag = true;
    Close();
}

void TForm1::Button2Click() {
    OKflag = false;
    Close();
}

// Converts the test field with the current choices; the drawing is not touched.
void TForm1::Button3Click() {
    const ChoiceSet shown = ShownSet();
    if (!TakeListChoices(shown)) return;
    TakeCheckBoxes(shown);
    const std::u16string result = PreviewString(Edit1.Text(), UnitOptions());
    // A result wider than the field shows its start there and the whole as
    // the field's tooltip.
    Edit2.SetText(result);
    Edit2.SetHint(result);
}

void TForm1::ShowCount() {
    LabelM.SetCaption(CountLine());
}

// The selection first, then the choices, then what they change.
std::u16string TForm1::CountLine() {
    if (selectionFile_ == SelectionFile::Unreadable) return u"JWC_TEMP.TXT を読み込めません";
    if (JG == nullptr || (JG->EntTextN == 0 && JG->EntDimN == 0)) return u"選択データがありません";
    const ChoiceSet shown = ShownSet();
    if (const int missing = FirstMissingList(shown); missing >= 0)
        return std::u16string(kChooseList[missing]);
    if (shown[1] <= 0 && shown[2] <= 0) return std::u16string(kChooseGroup);
    const ChangeCount count = CountChanges(*JG, ChoicesOf(shown));
    if (!count.Any()) return u"この指定で書き換わる値はありません";
    return CountText(count) + u"を書き換えます";
}

void TForm1::FormClose() {
    if (OKflag) {
        ConvertAndWriteSelection();
        SaveDatFile();
    }
    ReleaseSelection();
}

engine::UnitOptions TForm1::UnitOptions() const {
    return ChoicesOf(JWWset).unit;
}
