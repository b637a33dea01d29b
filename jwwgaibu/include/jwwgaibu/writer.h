// TJwwCommandWriter: the command list for the host. It queues command lines
// (t_Mem), remembers what the host was last told so that a repeated attribute
// costs no line, and writes the model back (the re-emission).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "jwwgaibu/JwwRecords.h"
#include "jwwgaibu/attributes.h"
#include "jwwgaibu/line_queue.h"
#include "jwwgaibu/model.h"

// The eight override arguments of the re-emission: a1 layer group, a2 layer,
// a3 colour, a4 line type, a5 width, a6 text colour, a7 "cc", a8 solid colour.
struct TJwwOverride {
    int32_t a1 = -1, a2 = -1, a3 = -1, a4 = -1, a5 = -1, a6 = -1, a7 = -1, a8 = 0;
};

// Asked by the re-emission, every 100 entities, whether to stop; the caller
// decides what stops a run (the dialog: the Escape key). Empty: never stops.
using TJwwStopPoll = std::function<bool()>;

// What the host was last told of each attribute. A flag is true while its
// attribute must be sent whatever its value: nothing was sent yet, or the
// host may have changed it since (a layer after a layer group).
struct TJwwSentState : TJwwAttributes {
    bool w_LGrpMustSend = true, w_LayMustSend = true, w_ColMustSend = true, w_LtpMustSend = true,
         w_WidMustSend = true, w_MjsMustSend = true, w_MbsMustSend = true, w_FontMustSend = true,
         w_PColMustSend = true, w_SColMustSend = true;
};

class TJwwCommandWriter {
  public:
    // Writes what model holds; model must outlive the writer.
    explicit TJwwCommandWriter(TJwwModel& model) : m_(model) {}
    TJwwCommandWriter(const TJwwCommandWriter&) = delete;
    TJwwCommandWriter& operator=(const TJwwCommandWriter&) = delete;

    // Starts the writer over: the host has been told nothing yet. Lines
    // already queued stay queued.
    void S_Init();
    // Drops every queued command line; with them goes what they told the host,
    // so every attribute is sent again before the next entity.
    void StopJwwGaibu();
    // Everything as constructed: no line, no polyline segment, every state at
    // its default.
    void ClearWriter();
    // Gives the memory of the queue and the polyline segments back.
    void ReleaseWriter();

    // ---- command buffer and file writer -------------------------------------
    void SendMem(const std::u16string& s);
    // "h#" and a note, which the host shows to the user (the last one of
    // the file); "he" and an error, which the host shows before it ignores
    // the rest of the file.
    void S_Comment(const std::u16string& s);
    void S_Error(const std::u16string& s);
    bool SaveTempFile(const std::u16string& fn);
    // The bytes SaveTempFile writes: every queued line followed by CR LF ("hq"
    // for an empty queue), in UTF-8 with its mark when MojiCode, else the ANSI
    // code page.
    std::string CommandFileBytes() const;

    // ---- attribute commands --------------------------------------------------
    // Each queues its line only when the value differs from the one last sent
    // or its must-send flag is set. The re-emission asks the first ones for
    // every entity and mostly finds nothing to send, so that test is inline.
    void S_LGrp(int32_t lgrp) {
        if (sent_.w_LGrpMustSend || lgrp != sent_.w_LGrp) SendLGrp(lgrp);
    }
    void S_Lay(int32_t lay) {
        if (sent_.w_LayMustSend || lay != sent_.w_Lay) SendLay(lay);
    }
    void S_Col(int32_t col, int32_t mode) {
        if (mode == 1) col = m_.GetColNo(col);
        if (sent_.w_ColMustSend || col != sent_.w_Col) SendCol(col);
    }
    void S_Ltp(int32_t ltp, int32_t mode) {
        if (mode == 1) ltp = m_.GetLtpNo(ltp);
        if (sent_.w_LtpMustSend || ltp != sent_.w_Ltp) SendLtp(ltp);
    }
    void S_Wid(int32_t wid);
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void S_Mbs(int32_t mbs);
    void S_Font(const std::u16string& fnt);
    void S_PCol(int32_t col, int32_t mode);
    void S_SCol(int32_t col);
    void S_SColRGB(int32_t r, int32_t g, int32_t b);
    void S_Attr(int32_t att) {
        if ((att & kAttrBits) != 0) SendAttr(att);
    }
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
    void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);
    void S_Area();

    // ---- entity commands -----------------------------------------------------
    void S_Line(double x1, double y1, double x2, double y2);
    void S_PLineStart();
    void S_PLineEnd();
    void S_PLineReset();
    void S_PLineSet(double px1, double py1, double px2, double py2);
    void S_PLine();
    void S_Ten(double x, double y);
    void S_Mark(double x, double y, double bai, double ang, int32_t cod);
    void S_Circle(double x, double y, double r);
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    void S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m);
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                  int32_t cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                  int32_t cod);
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);

    // ---- re-emission ---------------------------------------------------------
    // Every entity in model order, then the first layer group and layer; true
    // when done. When stop says so, every queued line is dropped, nothing more
    // is queued, and the result is false: a stopped run has nothing to write.
    bool S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                  int32_t a7, int32_t a8, const TJwwStopPoll& stop = {});
    bool S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                   int32_t a7, int32_t a8, const TJwwStopPoll& stop = {});

    // The command lines queued for the host, to be read: only the writer
    // queues lines or takes them back, and the queue keeps their count.
    const TJwwLineQueue& t_Mem = queue_;
    int32_t t_MemN() const { return static_cast<int32_t>(queue_.count()); }
    // The writer's polyline segments.
    int32_t t_PLineN = 0;
    TJwwArray<TJwwPLine> t_PLine;

  private:
    // Queues one command line by SendMem's growth rule: write(char* at) writes
    // its UTF-8 bytes in place, at most maxBytes of them, and returns their end
    // (TJwwLineQueue::Append). The bytes must hold no control character
    // (WriteWithoutControls for free texts).
    template <typename Write>
    void SendBytes(size_t maxBytes, Write write) {
        queue_.Append(maxBytes, write);
    }
    // The attribute flags ("z1" to "z5") and then the command of an entity;
    // when the command finds its entity degenerate and queues nothing, the
    // flags are taken back.
    template <typename Command>
    void FlagsThenCommand(int32_t attr, Command command);
    // keyword (ending in its blank, or empty) followed by the values in
    // FloatStr's form, one blank between two.
    void SendValues(TJwwKeyword keyword, std::span<const double> values);
    void SendValues(TJwwKeyword keyword, std::initializer_list<double> values) {
        SendValues(keyword, std::span<const double>(values.begin(), values.size()));
    }
    // keyword followed by a whole number in IntStr's form.
    void SendInt(TJwwKeyword keyword, int32_t value);
    // keyword followed by the values and a whole number, one blank between two.
    void SendValuesThenInt(TJwwKeyword keyword, std::span<const double> values, int32_t last);
    // keyword followed by a free text without its control characters.
    void SendText(TJwwKeyword keyword, std::u16string_view text);
    // A text command: the text keyword (ASCII), a blank, the values, a blank,
    // a double quote and the text without its control characters.
    void SendValuesThenText(std::u16string_view keyword, std::initializer_list<double> values,
                            std::u16string_view text);
    // The line of an entity of kind K: the kind's keyword (entity_kinds.h)
    // and its values, as many as the kind's line takes (the last a whole
    // number for SendEntityThenInt).
    template <TJwwKind K, size_t N>
    void SendEntity(const double (&values)[N]);
    template <TJwwKind K, size_t N>
    void SendEntityThenInt(const double (&values)[N], int32_t last);
    // keyword followed by a whole number in upper-case hexadecimal (a negative
    // value as its 32-bit two's complement).
    void SendHex(TJwwKeyword keyword, int32_t value);
    // The lines of the attribute commands once their value was found changed,
    // and the state that records them.
    void SendLGrp(int32_t lgrp);
    void SendLay(int32_t lay);
    void SendCol(int32_t col);
    void SendLtp(int32_t ltp);
    // The lines "z1" to "z5" of the attribute bits (1, 2, 4, 8, 16) in att.
    void SendAttr(int32_t att);
    static constexpr int32_t kAttrBits = 31;
    // The emitters of the re-emission, one per entity kind.
    void S_EntLine(int32_t no, const TJwwOverride& a);
    void S_EntLineP(int32_t no, int32_t p, int32_t& cur, const TJwwOverride& a);
    void S_EntCirc(int32_t no, const TJwwOverride& a);
    void S_EntArc(int32_t no, const TJwwOverride& a);
    void S_EntText(int32_t no, const TJwwOverride& a);
    void S_EntPnt(int32_t no, const TJwwOverride& a);
    void S_EntMark(int32_t no, const TJwwOverride& a);
    void S_EntDim(int32_t no, const TJwwOverride& a);
    // S_Dim with the figure's text kind and the figure as it stands: a
    // re-emitted dimension keeps the kind it was read with, and its figure
    // was filled when the model took it in.
    void S_DimOfKind(int no, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                     double tx2, double ty2, const std::u16string& figure);
    void S_EntSld2(int32_t no, const TJwwOverride& a);
    void S_EntSld3(int32_t no, const TJwwOverride& a);
    void S_EntSld4(int32_t no, const TJwwOverride& a);
    void S_EntSldC(int32_t no, const TJwwOverride& a);
    void S_EntSldE(int32_t no, const TJwwOverride& a);
    void S_EntSldO(int32_t no, const TJwwOverride& a);
    void S_EntSldG(int32_t no, const TJwwOverride& a);
    // The emitter of one entity kind; block references and unknown kinds emit nothing.
    void S_EntOne(int32_t yn, int32_t no, const TJwwOverride& a);

    TJwwModel& m_;
    TJwwLineQueue queue_;
    TJwwSentState sent_;
};
