// The grid's peer: a QTableView over an adapter that holds only the rows
// the model's grid shows (BBROWSER reads them from its server when asked),
// with a scroll bar of its own that moves the grid through the server. A
// table of any size is never read whole: each refresh reads the visible
// rows, and scrolling moves the server's record pointer.
#pragma once

#include <QAbstractTableModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/gui/types.h"

namespace gui {
class BBROWSER;
}

namespace qtgui {

class QtBackend;

class GridAdapter : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Reads the shown rows of a grid.
    void load(gui::BBROWSER& g);
    // Whether a cell is the one being edited; its caret and the other end
    // of its selection (character offsets).
    bool is_edit_cell(const QModelIndex& index) const {
        return index.row() == edit_row_ && index.column() == edit_col_;
    }
    QModelIndex edit_index() const { return edit_row_ < 0 ? QModelIndex() : index(edit_row_, edit_col_); }
    int edit_caret() const { return edit_caret_; }
    int edit_anchor() const { return edit_anchor_; }
    // Whether the cell being edited picks from a drop-down list.
    bool edit_listed() const { return edit_listed_; }
    // The rows (0-based) shown as one band over the whole width: those
    // for which the grid answers ROWBANDTEXT with a text.
    const std::vector<int>& band_rows() const { return band_rows_; }

private:
    struct Cell {
        QString text;
        QColor fg, bg;
        bool colored = false;
        bool marked = false;  // the single-cell selection mark
    };
    QColor cur_fg_{Qt::white}, cur_bg_{0, 0, 128};
    QColor row_band_{128, 128, 192};  // the current row's other cells, marking one cell
    std::vector<std::vector<Cell>> rows_;
    std::vector<QString> heads_;
    std::vector<int> align_;
    std::vector<int> band_rows_;
    int cur_row_ = 0;  // 1-based, 0 none
    int edit_row_ = -1, edit_col_ = -1;  // 0-based, -1 none
    int edit_caret_ = 0, edit_anchor_ = 0;
    bool edit_listed_ = false;
    int cur_col_ = 0;
    bool cell_mode_ = false;
};

// The drop-down list of the cell being edited, drawn where the model's grid
// lays it out (its entries, the chosen one highlighted). The mouse passes
// through it to the rows beneath, whose clicks the model's grid takes, so
// that a click on an entry reaches the grid as any click on it does.
class DropList : public QWidget {
public:
    explicit DropList(QWidget* parent);
    void set(std::vector<QString> items, int chosen, int row_height);
    const std::vector<QString>& items() const { return items_; }
    // An entry's place in the list's own coordinates.
    QRect item_rect(int i) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<QString> items_;
    int chosen_ = -1;
    int row_height_ = 16;
};

class GridWidget : public QWidget {
public:
    GridWidget(gui::BBROWSER& g, QWidget* parent);

    // Reads the grid again (now, or once the current event is done).
    void refresh_now();
    void refresh_later();

    QTableView* view() const { return view_; }
    QScrollBar* scroll_bar() const { return bar_; }
    GridAdapter* adapter() const { return adapter_; }
    DropList* drop_list() const { return drop_; }
    // The scroll bar's action on the grid (QAbstractSlider::SliderAction),
    // and a drag of its slider ending at a position.
    void scroll_action(int action);
    void drag_to(int position);
    // The mouse on the rows, seen before the model gets it: a row pressed
    // with the left button and moved beyond the platform's drag distance
    // is dragged when the grid's owner takes row drags, and dropped where
    // the button comes up (both points in the owner's client coordinates).
    // Answers whether the event belongs to the drag alone.
    bool row_drag(QMouseEvent* m);
    bool dragging_row() const { return dragging_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    gui::BBROWSER* grid() const;
    // The 1-based place of the server's current record in its order. A
    // table in an order or behind a filter can only count it by walking
    // to it, so for a large one the place the scroll bar last put it at
    // stands in for it.
    int position_of_current();
    // Whether the server shows its rows in record order, all of them, so
    // that a place is a record number.
    bool natural_order();
    void place();
    // Shows the open drop-down list of the grid's edited cell, or hides it.
    void place_drop_list(gui::BBROWSER& g);
    gui::Handle h_;
    DropList* drop_ = nullptr;
    QTableView* view_;
    QScrollBar* bar_;
    GridAdapter* adapter_;
    bool queued_ = false;
    bool syncing_bar_ = false;
    int estimate_ = 1;
    int shown_column_ = 0;  // the current column the view last brought into sight
    QPoint press_at_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace qtgui
