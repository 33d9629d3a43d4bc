// Where the parts of an issued prescription lie, in dots: the form placed like every issuing
// printout, and from its dimensions the widths of its columns and the levels of its frames. The
// unit is u = dots per millimetre x scale, kept fractional; every position is truncated toward 0.
#pragma once

#include "data/RekordyRecept.h"
#include "issuing/PomocnikiWydruku.h"

#include <QDateTime>

// Days from 30 December 1899 (the day numbering of prescription dates); 0 for no date.
double DzienDaty(const QDateTime& data);

struct GeometriaRecepty {
    bool poprawna = false;  // false: no usable unit or area (no printer size), nothing to draw
    PolozenieDokumentu polozenie; // the form's corner, width, height and corner-cross arm
    double u = 0;           // one millimetre in dots
    int X = 0, Y = 0;       // top-left corner of the form
    int Wd = 0, Hd = 0;     // form width and height
    int totW = 0;           // patient frame and the column beside it
    int third = 0;          // totW / 3
    int wOdd = 0;           // column beside the patient frame
    int wPac = 0;           // patient frame
    int xDiv = 0;           // left edge of the column beside the patient frame
    int X4 = 0;             // 4 mm in from the left edge
    int c1 = 0;             // one millimetre, whole dots
    int ySw = 0;            // bottom of the provider frame
    int yPac = 0;           // bottom of the patient frame
    int yDat = 0;           // top of the date frames
    int yDatW = 0;          // bottom of the issue-date frame
    int yDatR = 0;          // bottom of the realisation-date frame
};

// alignH / alignV: 0 left / top, 1 centred, 2 right / bottom in the area W x H; any other value
// counts as 0. offX and offY shift the form after alignment and margins.
GeometriaRecepty PoliczGeometrie(const _ReceptyWymiary& w, double W, double H, double dpm, double scale,
                                 int alignH, int alignV, double offX, double offY);
