#include "events/jigsaw/LayerJigsawWinTickets.h"

#include "engine/base/Create.h"
#include "events/jigsaw/LayerJigsaw.h"
#include "ui/ItemStarBar.h"

LayerJigsawWinTickets* LayerJigsawWinTickets::create() {
    return engine::create<LayerJigsawWinTickets>();
}

bool LayerJigsawWinTickets::init() {
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    const TicketBar bar(LayerJigsaw::kTicketsPerBar, LayerJigsaw::kDicePerBar);
    recordBefore(bar.read(LayerJigsaw::tickets(), LayerJigsaw::dice()));
    const int paid = starsAsTickets(ItemStarBar::stars());
    LayerJigsaw::addTickets(paid);
    recordAfter(bar.read(LayerJigsaw::tickets(), LayerJigsaw::dice()), paid);
    return true;
}
