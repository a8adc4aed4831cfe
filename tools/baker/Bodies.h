// Body shapes of the character sets. Each drawer paints one member's body in the member design
// space (see Figure.h) and tells where the face goes; faces and accessories are added after.
#pragma once

#include <cairo.h>

#include "Figure.h"

namespace ff::baker {

// Names the kinds of body and declares a drawer for each, apart from the polar bear, which reuses
// the bear's. DrawBody turns a kind into a call to its drawer. Drawers share one signature: they
// paint from the look's colours and options, then return the Head that later steps use for the
// face, hats and bows. A new kind needs an enumerator, a drawer and a case in DrawBody.
enum class BodyKind {
    // sweets
    Lollipop,
    CakePop,
    Candy,
    CandyCorn,
    CandyCane,
    HeartCandy,
    Cupcake,
    IceCream,
    // animals
    Bear,
    Panda,
    // Has no drawer of its own; it differs from Bear through the look's variant.
    PolarBear,
    Lion,
    Rabbit,
    EasterBunny,
    Cat,
    Owl,
    Chick,
    Penguin,
    Reindeer,
    Octopus,
    Fish,
    Monster,
    // things
    Balloon,
    Car,
    Carrot,
    EasterEgg,
    Smiley,
    SportsBall,
    Ornament,
    Sock,
    // Halloween
    Pumpkin,
    Ghost,
    Mummy,
    Frankenstein,
    Skull,
    EyeBall,
    Devil,
    Scarecrow,
    Patchwork,
    // Christmas
    Elf,
    Gingerbread,
    Santa,
    Snowman,
};

// Painting and measuring happen in the same call, so there is no way to get the Head without
// drawing the body.
Head DrawBody(cairo_t* cr, BodyKind kind, const Look& look);

namespace bodies {
// The drawers live in their own namespace because their names repeat those of the enumerators and
// are common words.
Head Lollipop(cairo_t* cr, const Look& look);
Head CakePop(cairo_t* cr, const Look& look);
Head Candy(cairo_t* cr, const Look& look);
Head CandyCorn(cairo_t* cr, const Look& look);
Head CandyCane(cairo_t* cr, const Look& look);
Head HeartCandy(cairo_t* cr, const Look& look);
Head Cupcake(cairo_t* cr, const Look& look);
Head IceCream(cairo_t* cr, const Look& look);
// Also draws the polar bear, with a scarf, when the look's variant is 1.
Head Bear(cairo_t* cr, const Look& look);
Head Panda(cairo_t* cr, const Look& look);
Head Lion(cairo_t* cr, const Look& look);
Head Rabbit(cairo_t* cr, const Look& look);
// Paints a whole rabbit first and returns the rabbit's Head.
Head EasterBunny(cairo_t* cr, const Look& look);
Head Cat(cairo_t* cr, const Look& look);
Head Owl(cairo_t* cr, const Look& look);
Head Chick(cairo_t* cr, const Look& look);
Head Penguin(cairo_t* cr, const Look& look);
Head Reindeer(cairo_t* cr, const Look& look);
Head Octopus(cairo_t* cr, const Look& look);
Head Fish(cairo_t* cr, const Look& look);
Head Monster(cairo_t* cr, const Look& look);
Head Balloon(cairo_t* cr, const Look& look);
Head Car(cairo_t* cr, const Look& look);
Head Carrot(cairo_t* cr, const Look& look);
Head EasterEgg(cairo_t* cr, const Look& look);
Head Smiley(cairo_t* cr, const Look& look);
Head SportsBall(cairo_t* cr, const Look& look);
Head Ornament(cairo_t* cr, const Look& look);
Head Sock(cairo_t* cr, const Look& look);
Head Pumpkin(cairo_t* cr, const Look& look);
Head Ghost(cairo_t* cr, const Look& look);
Head Mummy(cairo_t* cr, const Look& look);
Head Frankenstein(cairo_t* cr, const Look& look);
Head Skull(cairo_t* cr, const Look& look);
Head EyeBall(cairo_t* cr, const Look& look);
Head Devil(cairo_t* cr, const Look& look);
Head Scarecrow(cairo_t* cr, const Look& look);
Head Patchwork(cairo_t* cr, const Look& look);
Head Elf(cairo_t* cr, const Look& look);
Head Gingerbread(cairo_t* cr, const Look& look);
Head Santa(cairo_t* cr, const Look& look);
Head Snowman(cairo_t* cr, const Look& look);
}  // namespace bodies

}  // namespace ff::baker
