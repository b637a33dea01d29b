// TJwwReader: one read of the selection file into the model, and the state
// that read keeps between lines; the line interpreter has one handler per rule
// of the keyword table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "jwwgaibu/attributes.h"
#include "jwwgaibu/model.h"
#include "reader_fields.h"
#include "reader_lines.h"

// The dimension group a read is in. The host sends a dimension as "msg", its
// line (four numbers) and its figure (a text line), with attribute lines
// allowed between them; the group is read here so that each dimension line
// goes back to the host once, as a dimension or, when no figure claims it, as
// an ordinary line, and so that no dimension is made of a line the file never
// gave. Only these methods change the group.
class TJwwDimensionGroup {
  public:
    // "msg": opens a group. While a line waits for its figure, the figure
    // that follows is still that line's, and the next line begins the group.
    void Msg();
    // A coordinate line: true when it is the line of the open group; false
    // when it is an ordinary line for the reader to add. A line still waiting
    // is kept first: a second line ends its group.
    bool TakeLine(TJwwModel& m, const TJwwEntLine& line);
    // A text line of this kind: the line of the dimension whose figure it is,
    // or nothing for an ordinary text. After a line, a text of any kind is
    // the figure (a radius dimension's "cr"). After "msg" alone only "cs" is,
    // and it takes the last dimension line read, which then goes back to the
    // host as this dimension's line only; with no dimension line before it
    // in the file the "cs" is an ordinary text.
    std::optional<TJwwEntLine> TakeFigure(TJwwModel& m, int32_t textKind);
    // Ends the group: any other entity line, "pl", "#", the end of the file.
    // A line whose figure never came is kept as an ordinary line, with the
    // attributes it was read with: dropping it would erase it from the
    // drawing, since the host erases what it sent.
    void End(TJwwModel& m);

    bool IsOpen() const { return open_; }
    bool LineWaits() const { return lineWaits_; }
    const std::optional<TJwwEntLine>& LastLine() const { return lastLine_; }

  private:
    void KeepWaitingLine(TJwwModel& m);

    // A "msg" was read and no entity line has ended its group yet.
    bool open_ = false;
    // lastLine_ was read in this group and waits for its figure.
    bool lineWaits_ = false;
    // A further "msg" came while the line waited.
    bool msgWhileWaiting_ = false;
    // The last dimension line read; none before the first.
    std::optional<TJwwEntLine> lastLine_;
    // The entity number of the ordinary line that lastLine_ was kept as,
    // while no figure has taken it; -1 when it was not kept so.
    int32_t keptAsLineAt_ = -1;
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
    void EndOfFile() { s_.dim.End(m_); }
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
    // Adds an entity read from the line; it ends the dimension group, whose
    // line still waiting for its figure is kept before it as a line of its own.
    template <typename T>
    T& Append(int32_t kind, TJwwArray<T>& items, int32_t& count) {
        s_.dim.End(m_);
        return m_.AppendEnt(kind, items, count, EntAttr());
    }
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
