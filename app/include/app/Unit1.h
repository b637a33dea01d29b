// TForm1, the dialog of kw62: the choices of a conversion, the test field, the
// settings file and the run from loading the selection to writing it back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion.h"
#include "engine/ValueEngine.h"
#include "jwwgaibu/JwwGaibu.h"
#include "platform/ui.h"

// The window's caption and the application's title.
inline constexpr char16_t kAppTitle[] = u"kw62－寸法値単位変換";

// The folder of the running executable with its trailing separator: the
// exchange file and the settings file lie there, whatever the current folder.
extern std::u16string ExeDir;

// The items of the unit list, one per output style, as the engine names them.
std::vector<std::u16string> OutputStyleItems();
// The items of a list given as a table.
template <size_t N>
std::vector<std::u16string> ItemsOf(const std::u16string_view (&items)[N]) {
    return {std::begin(items), std::end(items)};
}

class TForm1 : public platform::ui::Form {
  public:
    TForm1();
    ~TForm1() override;

    // The controls, created in tab order. Panel1 holds the choices.
    platform::ui::Panel Panel1{this};
    platform::ui::Label Label1{
        &Panel1, u"◆この外部変形アプリケーションは、選択した要素データのうち、文字・"};
    platform::ui::Label Label2{&Panel1,
                               u"　寸法図形の文字の値を、指定した寸法単位に変換するものです。"};
    platform::ui::Label LabelM{&Panel1, u"", true};
    platform::ui::RadioGroup RadioGroup1{
        &Panel1,
        u"文字データ(&M)",
        {u"文字データを変換しない", u"寸法属性の文字データだけを変換",
         u"選択した全ての文字データを変換"}};
    platform::ui::RadioGroup RadioGroup2{
        &Panel1, u"寸法図形データ(&S)", {u"寸法値を変換しない", u"寸法値を変換する"}};
    platform::ui::Label Label3{&Panel1, u"※単位無しのものは[mm]として扱います"};
    platform::ui::Label Label4{
        &Panel1, u"※寸法値が丸め値の場合は単位変換により更に誤差が入る事になるので注意"};
    platform::ui::Label Label8{&Panel1, u"変換単位："};
    platform::ui::ComboBox ComboBox1{&Panel1, OutputStyleItems()};
    platform::ui::Label Label6{&Panel1, u"丸め　小数点以下桁数"};
    platform::ui::ComboBox ComboBox2{&Panel1, ItemsOf(kDecimalsItems)};
    platform::ui::Label Label7{&Panel1, u"すぐ下の桁を"};
    platform::ui::ComboBox ComboBox3{&Panel1, ItemsOf(kRoundingItems)};
    platform::ui::CheckBox CheckBox1{&Panel1, u"小数点以下ゼロ付き"};
    platform::ui::CheckBox CheckBox2{&Panel1, u"3桁区切り(&K)"};
    platform::ui::CheckBox CheckBox3{&Panel1, u"単位を付けない(&U)"};
    platform::ui::CheckBox CheckBox4{&Panel1, u"1間＝1820mm（910モジュール）(&J)"};
    platform::ui::Label Label9{&Panel1, u"テスト："};
    platform::ui::Edit Edit1{&Panel1};
    platform::ui::Button Button3{&Panel1, u"変換"};
    // The result: read-only, its whole text also as a tooltip.
    platform::ui::Edit Edit2{&Panel1, true};
    // Panel2 is the button bar.
    platform::ui::Panel Panel2{this};
    platform::ui::Button Button1{&Panel2, u"ＯＫ (&Y)"};
    platform::ui::Button Button2{&Panel2, u"キャンセル (&N)"};

    // Full path of the settings file: the executable's with ".dat".
    std::u16string DatFile;
    // True only once OK has passed its checks; read when the window closes.
    bool OKflag = false;
    // The choices, numbered as in the dialog (element 0 is unused): 1 which
    // texts, 2 dimension figures, 3 output style, 4 decimals, 5 rounding,
    // 6 trailing zeros, 7 digit grouping, 8 no unit, 9 the 910 module's 尺.
    // -1 in 1 to 5 stands for no choice made.
    using ChoiceSet = std::array<int, 10>;
    ChoiceSet JWWset{};
    // The drawing model of the run, from showing the window to closing it.
    std::unique_ptr<TJGdata> JG;

    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The settings file: the window's position and JWWset.
    void OpenDatFile();
    void SaveDatFile();

  private:
    // JWWset as the controls show it now: -1 for a group or a list without
    // a choice.
    ChoiceSet ShownSet();
    static ConversionChoices ChoicesOf(const ChoiceSet& set);
    engine::UnitOptions UnitOptions() const;
    // Steps shared by OK and the test button: the three lists of shown into
    // JWWset 3 to 5; false, with a beep and the focus on it, at the first
    // list that has no selection.
    bool TakeListChoices(const ChoiceSet& shown);
    // The four check boxes of shown into JWWset 6 to 9.
    void TakeCheckBoxes(const ChoiceSet& shown);
    // The controls as the choices they show now ask: run at show and after
    // the user changes any choice.
    void ChoicesChanged();
    // 「単位を付けない」 means something only to a style that writes one unit;
    // for any other it is greyed and keeps its mark.
    void EnableNoUnit();
    // The status line while the window waits: what OK would do with the
    // choices shown, said again whenever the user changes one.
    void ShowCount();
    std::u16string CountLine();
    // The selection: loaded when the window is shown, converted and written
    // back after OK, released on every close.
    void LoadSelection();
    void ConvertAndWriteSelection();
    void ReleaseSelection();
    // What LoadSelection found: no file (OK then writes nothing), a file that
    // could not be read (OK answers with an error line), or the selection.
    enum class SelectionFile { Missing, Unreadable, Read };
    SelectionFile selectionFile_ = SelectionFile::Missing;
};

// The one dialog of the process, while it exists.
extern TForm1* Form1;
