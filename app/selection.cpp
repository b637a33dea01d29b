// The selection of the run: loaded from the exchange file beside the
// executable when the window is shown, converted and written back as the
// command list after OK, and released however the window closes.
#include "app/Unit1.h"
#include "conversion/conversion.h"
#include "platform/os.h"

namespace {
std::u16string ExchangeFile() {
    return ExeDir + u"JWC_TEMP.TXT";
}
}  // namespace

// A selection that is missing or cannot be read leaves the model empty (the
// reader undoes what it took from a file that fails midway), and an empty
// model has nothing to change.
void TForm1::LoadSelection() {
    JG = std::make_unique<TJGdata>();
    JG->OpenTempFile(ExchangeFile());
}

// The file is written only when a string changed. Otherwise it stays as the
// host wrote it (or absent): the host then finds its own "hq" still at the
// top of the file, which tells it that nothing was done. Answering with "hd"
// and the selection again could only lose what the command list cannot carry.
void TForm1::ConvertAndWriteSelection() {
    if (JG == nullptr) return;
    // The status line shows while the work below keeps the window busy.
    LabelM.SetCaption(u"寸法値単位変換を行います");
    LabelM.Repaint();
    // Escape held down stops a long run; like a run that changed nothing, it
    // leaves the file to the host.
    if (ConvertSelection(*JG, {JWWset[1], JWWset[2], UnitOptions()}, platform::EscPressed)) {
        JG->SaveTempFile(ExchangeFile());
    }
}

void TForm1::ReleaseSelection() {
    JG.reset();
}
