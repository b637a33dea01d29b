// TJwwAppender: the append interface, by which program code adds entities to
// the model. Its A_ attribute routines set the attributes of the entities
// appended next, a set of its own: what is appended is no more than the
// model, and tells the host nothing until the writer writes the model back.
#pragma once

#include <cstdint>
#include <string>

#include "jwwgaibu/JwwRecords.h"
#include "jwwgaibu/attributes.h"
#include "jwwgaibu/model.h"

class TJwwAppender {
  public:
    // Appends to model, which must outlive the appender.
    explicit TJwwAppender(TJwwModel& model) : m_(model) {}
    TJwwAppender(const TJwwAppender&) = delete;
    TJwwAppender& operator=(const TJwwAppender&) = delete;

    // The attributes in force back at their defaults; the attribute bits of
    // A_Attr and the display colours stay.
    void ResetAttributes();
    // Everything as constructed.
    void ClearAppender();

    static int32_t GetColorDisp(int32_t col);
    // The head of the next appended entity's record.
    void SetEntAttr(TJwwEntAttr& at) const;
    void A_LGrp(int32_t lgrp);
    void A_Lay(int32_t lay);
    void A_Col(int32_t col, int32_t mode);
    void A_Ltp(int32_t ltp, int32_t mode);
    void A_Wid(int32_t wid);
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void A_Mbs(int32_t mbs);
    void A_Font(const std::u16string& fnt);
    void A_PCol(int32_t col, int32_t mode);
    void A_SCol(int32_t col);
    void A_SColRGB(int32_t r, int32_t g, int32_t b);
    void A_Attr(int32_t att);

    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Circle(double ax, double ay, double ar);
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Ten(double ax, double ay);
    void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                  double ax4, double ay4);
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);

    void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
    void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
               double ah, double aka);
    void A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Ten(const TJwwEntAttr& at, double ax, double ay);
    void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                int32_t acod);
    void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
               double ty1, double tx2, double ty2, const std::u16string& m);
    void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3);
    void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3, double ax4, double ay4);
    void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
    void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);

    int32_t aCol = 0, aSCol = 0;  // display colours of the last colours set

  private:
    // The head of an appended entity's record, from the attributes in force.
    TJwwEntAttr AppendAttr() const { return inForce_.EntAttr(0, w_Attr); }

    TJwwModel& m_;
    // The attributes in force, and the attribute bits of the entities
    // appended next (A_Attr), which ResetAttributes leaves as they are.
    TJwwAttributes inForce_;
    int32_t w_Attr = 0;
};
