// TJwwModel: the drawing of one run, as the selection file gave it and the
// append interface added to it. It holds no reading or writing state: the
// reader (reader.h) and the command writer (writer.h) keep their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "jwwgaibu/JwwRecords.h"
#include "jwwgaibu/attributes.h"

struct TJwwModel {
    TJwwModel() { Clear(); }
    TJwwModel(const TJwwModel&) = delete;
    TJwwModel& operator=(const TJwwModel&) = delete;

    // Every field back at its default, RGB excepted, the arrays' memory given back.
    void Clear();
    // Gives the memory of the tables and arrays back; the counts stay as they are.
    void Release();

    void SetEntNo(int32_t a_yn, int32_t a_no);
    static void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);

    // Adds one entity of a kind by the model's rule: records (kind, index) in
    // EntNo, grows the kind's array and gives the new element the attributes
    // att. Returns the new element.
    template <typename T>
    T& AppendEnt(int32_t kind, TJwwArray<T>& items, int32_t& count, const TJwwEntAttr& att) {
        SetEntNo(kind, count);
        T& item = GrowByStep(items, count);
        item.att = att;
        return item;
    }

    // Takes the line at entity number `at` out of the model: EntNo and
    // EntLine close up behind it.
    void TakeBackLine(int32_t at);

    // The host's colour and line-type numbers of the compact codes that the
    // attribute commands take with mode 1: 0 or less is the file's first
    // value, then 1-9 as they are and the codes above them shifted.
    int32_t GetColNo(int32_t col) const;
    int32_t GetLtpNo(int32_t ltp) const;
    // What a text kind command takes first: the host colour for mode 1, and
    // for a kind outside 0-10 the file's first kind (with its free size when
    // that is 0).
    void ResolveTextKind(int32_t& mjs, double& mw, double& mh, double& md, int32_t& col,
                         int32_t mode) const;

    // Fills a text record (or a dimension figure) from the text attributes of
    // inForce: the size and colour of its text kind, or its free size.
    void FillText(TJwwEntText& t, const TJwwAttributes& inForce, int32_t no, double x1, double y1,
                  double x2, double y2, const std::u16string& st) const;

    bool MojiCode = false;  // the selection file was UTF-8; the command file is too
    double Jikukaku = 0;
    std::u16string ZumenFile;
    std::array<double, 16> LGrpScale{};
    double ZumenXsize = 0, ZumenYsize = 0;
    std::array<TJwwMojisyu, 11> Mojisyu{};  // text kinds 1 to 10; entry 0 unused
    std::array<int32_t, 356> RGB{};         // "hrgb" values; Clear keeps them
    bool Zusun = false;                     // the file held "bz"
    double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;

    // The first value of each attribute that the selection file gave.
    int32_t CurLGrp = 0, CurLay = 0, CurCol = 0, CurLtp = 0, CurWid = 0;
    int32_t CurMjs = 0;
    double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
    int32_t CurMjsC = 0;
    std::u16string CurFont;

    std::array<TJwwIndPoint, 100> IPoints{};  // points 1 to 99; entry 0 unused
    int32_t IPointN = 0;
    bool WidF = false;  // the file held a line-width line

    std::array<int32_t, 16> LGrpStat{};
    std::array<std::u16string, 16> LGrpName;
    std::array<int32_t, 256> LayStat{};  // index: group * 16 + layer
    std::array<std::u16string, 256> LayName;

    // Every entity in the order read, then appended.
    int32_t EntN = 0;
    TJwwArray<TJwwEntNo> EntNo;

    int32_t EntLineN = 0;
    TJwwArray<TJwwEntLine> EntLine;
    int32_t EntCircN = 0;
    TJwwArray<TJwwEntCircle> EntCirc;
    int32_t EntArcN = 0;
    TJwwArray<TJwwEntArc> EntArc;
    int32_t EntTextN = 0;
    TJwwArray<TJwwEntText> EntText;
    int32_t EntPntN = 0;
    TJwwArray<TJwwEntPnt> EntPnt;
    int32_t EntMarkN = 0;
    TJwwArray<TJwwEntMark> EntMark;
    int32_t EntDimN = 0;
    TJwwArray<TJwwEntDim> EntDim;
    int32_t EntBlkN = 0;
    TJwwArray<TJwwEntBlk> EntBlk;
    int32_t EntSld2N = 0;
    TJwwArray<TJwwEntSld2> EntSld2;
    int32_t EntSld3N = 0;
    TJwwArray<TJwwEntSld3> EntSld3;
    int32_t EntSld4N = 0;
    TJwwArray<TJwwEntSld4> EntSld4;
    int32_t EntSldCN = 0;
    TJwwArray<TJwwEntSldC> EntSldC;
    int32_t EntSldEN = 0;
    TJwwArray<TJwwEntSldC> EntSldE;
    int32_t EntSldON = 0;
    TJwwArray<TJwwEntSldO> EntSldO;
    int32_t EntSldGN = 0;
    TJwwArray<TJwwEntSldO> EntSldG;
};
