// TJwwReader: one read of the selection file into the model, and the state
// that read keeps between lines; the line interpreter has one handler per rule
// of the keyword table.
#pragma once

#include <cstdint>
#include <string_view>

#include "jwwgaibu/attributes.h"
#include "jwwgaibu/model.h"
#include "reader_fields.h"
#include "reader_lines.h"

// The dimension group a read is in. The host sends a dimension as "msg", its
// line (four numbers) and its figure (a text line), with attribute lines
// allowed between them; the group is read here so that each dimension line
// goes back to the host once, as a dimension or, when no figure claims it, as
// an ordinary line.
struct TJwwDimensionGroup {
    // A "msg" was read and no entity line has ended its group yet.
    bool open = false;
    // lastLine was read in this group and waits for its figure.
    bool lineWaiting = false;
    // A further "msg" came while the line waited. The line is still the next
    // figure's, but a line read next begins the new group and the waiting one
    // stays an ordinary line.
    bool msgWhileWaiting = false;
    // The last dimension line read: the one waiting, and once a figure took it
    // or it was kept as an ordinary line, the one a figure after a "msg" with
    // no line of its own takes. Before the first, a unit line.
    TJwwEntLine lastLine{TJwwEntAttr{0, 0, 0, 1, 1, 0, 0}, 0, 0, 0, 1.0, 0};

    // Whether a text line of this kind is the figure: after a line, a text of
    // any kind is (a radius dimension's "cr"); after "msg" alone, only "cs".
    bool ClaimsText(int32_t textKind) const {
        return open && (lineWaiting || textKind == kDimTextNo);
    }
};

// What a read carries from one line to the next. A fresh read starts from
// these defaults; nothing of it outlives the read.
struct TJwwReadState : TJwwAttributes {
    // True while the file has given no value of the attribute: the first one
    // it gives is the model's Cur* value.
    bool w_LGrpUnseen = true, w_LayUnseen = true, w_ColUnseen = true, w_LtpUnseen = true,
         w_WidUnseen = true, w_MjsUnseen = true;
    int32_t w_IPNo = 0;    // one-shot: indicated point of the next entity
    int32_t w_Attr = 0;    // one-shot: attribute bits of the next entity
    int32_t w_CrvNo = 0;   // number of the last polyline opened
    bool w_CrvFl = false;  // a polyline is open
    TJwwDimensionGroup dim;
};

class TJwwReader {
  public:
    // Reads into model, which must outlive the reader.
    explicit TJwwReader(TJwwModel& model) : m_(model) {}
    TJwwReader(const TJwwReader&) = delete;
    TJwwReader& operator=(const TJwwReader&) = delete;

    // Reads every line that `read` supplies, then ends the file. False when
    // reading failed midway: the lines taken until then are undone, so a file
    // that cannot be read leaves the model as it would be had the file been
    // missing (the model's RGB as before the read).
    bool Read(TJwwByteReader read);
    // Interprets one line as the next of this read.
    void ReadTempLine(std::u16string_view s);
    // After the last line: a dimension line that no figure claimed is kept.
    void EndOfFile() { KeepWaitingLine(); }
    // Where the read stands after the lines so far.
    const TJwwReadState& State() const { return s_; }

    using Handler = void (TJwwReader::*)(int32_t arg);

    // Header and table lines.
    void File(int32_t);
    void Jikukaku(int32_t);
    void LGrpScale(int32_t);
    void ZumenSize(int32_t);
    void MojisyuRow(int32_t which);
    void Zusun(int32_t);
    void Area(int32_t);
    void Rgb(int32_t);
    void LGrpName(int32_t);
    void LayName(int32_t);

    // Attribute lines and sequence markers.
    void LGrp(int32_t);
    void Lay(int32_t);
    void Col(int32_t);
    void Ltp(int32_t);
    void Wid(int32_t);
    void Font(int32_t);
    void Mjs(int32_t);
    void Mbs(int32_t);
    void AttrBit(int32_t bit);
    void PtCol(int32_t);
    void PLine(int32_t);
    void Msg(int32_t);
    void EndSequence(int32_t);
    void IndPoint(int32_t);
    void IPNo(int32_t);

    // Entity lines.
    void Circle(int32_t);
    void Arc(int32_t);
    void Text(int32_t code);
    void Point(int32_t);
    void Mark(int32_t);
    void Block(int32_t);
    void Solid2(int32_t);
    void Solid3Points(int32_t);
    void Solid4Points(int32_t);
    void SolidC(int32_t kind);
    void SolidO(int32_t kind);
    void Coordinates(int32_t);

  private:
    // Field k of the line: as a real number, as a whole number (0 for a field
    // that is none), as its text (empty past the last field); and how many
    // fields the line has.
    double RealField(int32_t k) const { return f_.Real(k); }
    int32_t IntField(int32_t k) const;
    std::u16string_view TextField(int32_t k) const { return f_[k]; }
    int32_t FieldCount() const { return f_.Count(); }
    // The short forms the rule handlers use, where a line such as
    // "ci 10 20 5" becomes N(1), N(2), N(3) field for field.
    double N(int32_t k) const { return RealField(k); }
    int32_t I(int32_t k) const { return IntField(k); }
    std::u16string_view F(int32_t k) const { return TextField(k); }
    // Field 0 after its first `skip` characters.
    std::u16string_view After(size_t skip) const;

    // The head of the record of an entity read now.
    TJwwEntAttr EntAttr() const { return s_.EntAttr(s_.w_IPNo, s_.w_Attr); }
    // Ends an entity line: clears the one-shot attributes and both sequences.
    void EndEntity();
    // Adds an entity read from the line; a dimension line still waiting for
    // its figure is kept before it as a line of its own.
    template <typename T>
    T& Append(int32_t kind, TJwwArray<T>& items, int32_t& count) {
        KeepWaitingLine();
        return m_.AppendEnt(kind, items, count, EntAttr());
    }
    // A dimension line whose figure never came ends its group as an ordinary
    // line, with the attributes it was read with: dropping it would erase it
    // from the drawing, since the host erases what it sent.
    void KeepWaitingLine();
    // Ends the dimension group, keeping a line that still waits.
    void EndDimensionGroup();
    // Layer group or layer from the one hexadecimal character after the keyword.
    int32_t HexDigitAfterKeyword() const;
    void FillText(TJwwEntText& t, int32_t code) const;
    void AddSolid2(double x1, double y1, double x2, double y2);
    void AddSolid3(double x1, double y1, double x2, double y2, double x3, double y3);
    template <typename T>
    T& AddRound(int32_t kind, TJwwArray<T>& items, int32_t& count);

    // Applies the first rule that the line in f_ matches.
    void Dispatch();

    TJwwModel& m_;
    TJwwFields f_;
    TJwwReadState s_;
};
