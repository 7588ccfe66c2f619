// Shapes the main window shows over the page picture, held as plain data in
// page twips: the printable-area outline, the current-frame marker, the group
// outline and the selection markers. The renderer draws them; the logic
// reads and moves them.
#pragma once

#include "model/Records.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

struct ShapeRect {
    Single Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    Long BorderColor = 0;
    Integer Tag = 0;   // sign of the extent an outline was laid over
    int Pointer = 0;   // sizing mouse pointer: 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E
};

// The page picture 用紙: outer place and size in the container's millimetres,
// user scale in paper twips.
struct PagePictureState {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
    bool Visible = false;
    Long BackColor = 0xFFFFFF;
};

// A scroll bar of the container 画面 (values in millimetres, lengths in mm).
struct ScrollBarState {
    bool Visible = false;
    int Value = 0, Min = 0, Max = 0, LargeChange = 1, SmallChange = 1;
    double Width = 0, Height = 0;
    double Left = 0, Top = 0;   // place in the container, mm
};

struct ViewState {
    ShapeRect Shape1;                     // printable area inside the margins
    ShapeRect WakuMarker;                 // 表示枠: outline of the current frame
    ShapeRect Grp;                        // group outline
    QString GrpTag;                       // kind of the group Grp outlines ("GW", "GC" …)
    std::vector<ShapeRect> Unt{1};        // selection markers, element 0 first
    std::array<ShapeRect, 9> Handles{};   // 四角: frame sizing handles 1..8 (0 the template)
    // The drag image: the dragged marker's rectangle following the pointer
    // while the page's own drag is under way.
    ShapeRect DragImage;
    double Scale = 1.0;   // page picture scale (zoom / 100)

    // Picture holders of the page (element 0 the template): the encoded image
    // a picture element shows and the path it was loaded from ("" when it came
    // from elsewhere, for example the clipboard).
    struct PictureHolder {
        QString Tag;
        QByteArray Image;
        bool operator==(const PictureHolder&) const = default;
    };
    std::vector<PictureHolder> Pic{1};

    // Tool-window registry: 0 closed, 1 open, 2 closed for a refresh;
    // element 7 the player list window, element 8 the result entry window.
    std::array<Integer, 51> FormOpen{};
    // 編集 > Altドラッグ: while checked, a left press without a modifier on
    // the page or the player list counts as Alt alone. Off at start, not saved.
    bool AltDrag = false;

    PagePictureState 用紙;        // the page picture
    double ContainerWidth = 0;    // 画面 ScaleWidth, mm
    double ContainerHeight = 0;   // 画面 ScaleHeight, mm
    ScrollBarState HScroll1, VScroll1;
    double StatusBarHeight = 0;            // mm
    std::array<ShapeRect, 9> Handles3{};   // 四角3: picture sizing handles 1..8 (0 the template)
    std::vector<ShapeRect> Shape2{3};      // page outlines; member 2 follows the page picture
    // Twips of one screen pixel across and down, set by the main window from
    // the screen; the HTML export measures its pixels with them.
    double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
};
