// The selection of the run: loaded from the exchange file beside the
// executable when the window is shown, converted and written back as the
// command list after OK, and released however the window closes.
#include "MyFunc.h"
#include "Unit1.h"
#include "conversion.h"

namespace {
std::u16string ExchangeFile() {
    return ExeDir + u"JWC_TEMP.TXT";
}
}  // namespace

// A missing file leaves an empty model; OK then writes a list with no
// entities in it. A file that is there but cannot be opened or read is the
// user's selection all the same, and answering it with "hd" would erase that
// selection from the drawing: OK then writes nothing, and the host finds its
// own "hq" still at the top of the file, which tells it that nothing was done.
void TForm1::LoadSelection() {
    JG = std::make_unique<TJGdata>();
    const std::u16string file = ExchangeFile();
    const bool present = IsFile(file);
    SelectionUnreadable = !JG->OpenTempFile(file) && present;
    JG->S_Init();
}

void TForm1::ConvertAndWriteSelection() {
    if (JG == nullptr || SelectionUnreadable) return;
    // The status line shows while the work below keeps the window busy.
    LabelM.SetCaption(u"寸法値単位変換を行います");
    LabelM.Repaint();
    ConvertSelection(*JG, {JWWset[1], JWWset[2], UnitOptions()});
    JG->SaveTempFile(ExchangeFile());
}

void TForm1::ReleaseSelection() {
    JG.reset();
}
