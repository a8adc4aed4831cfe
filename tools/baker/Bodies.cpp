// Dispatch from a body kind to its drawer.
#include "Bodies.h"

namespace ff::baker {

// Picks the drawer for a body kind, lets it paint at once on the given context and passes its Head
// back unchanged. The look goes through untouched, so a drawer that serves two kinds can tell them
// apart only by what the look holds. Whoever adds the face and accessories needs the returned Head
// to place them.
Head DrawBody(cairo_t* cr, BodyKind kind, const Look& look) {
    using namespace bodies;
    // There is no default case, so compilers that check enum switches can warn when a new kind has
    // no case here.
    switch (kind) {
        case BodyKind::Lollipop:
            return Lollipop(cr, look);
        case BodyKind::CakePop:
            return CakePop(cr, look);
        case BodyKind::Candy:
            return Candy(cr, look);
        case BodyKind::CandyCorn:
            return CandyCorn(cr, look);
        case BodyKind::CandyCane:
            return CandyCane(cr, look);
        case BodyKind::HeartCandy:
            return HeartCandy(cr, look);
        case BodyKind::Cupcake:
            return Cupcake(cr, look);
        case BodyKind::IceCream:
            return IceCream(cr, look);
        case BodyKind::Bear:
            return Bear(cr, look);
        case BodyKind::Panda:
            return Panda(cr, look);
        // The polar bear shares the bear's drawer. The kind isn't passed on, so the look must
        // carry variant 1 to get the scarf.
        case BodyKind::PolarBear:
            return Bear(cr, look);
        case BodyKind::Lion:
            return Lion(cr, look);
        case BodyKind::Rabbit:
            // The rabbit drawer also reads the variant: 1 gives it one drooping ear.
            return Rabbit(cr, look);
        case BodyKind::EasterBunny:
            // This drawer calls Rabbit first and adds an egg, so changes to the rabbit show here
            // too.
            return EasterBunny(cr, look);
        case BodyKind::Cat:
            return Cat(cr, look);
        case BodyKind::Owl:
            return Owl(cr, look);
        case BodyKind::Chick:
            return Chick(cr, look);
        case BodyKind::Penguin:
            return Penguin(cr, look);
        case BodyKind::Reindeer:
            return Reindeer(cr, look);
        case BodyKind::Octopus:
            return Octopus(cr, look);
        case BodyKind::Fish:
            return Fish(cr, look);
        case BodyKind::Monster:
            return Monster(cr, look);
        case BodyKind::Balloon:
            return Balloon(cr, look);
        case BodyKind::Car:
            return Car(cr, look);
        case BodyKind::Carrot:
            return Carrot(cr, look);
        case BodyKind::EasterEgg:
            return EasterEgg(cr, look);
        case BodyKind::Smiley:
            return Smiley(cr, look);
        case BodyKind::SportsBall:
            return SportsBall(cr, look);
        case BodyKind::Ornament:
            return Ornament(cr, look);
        case BodyKind::Sock:
            return Sock(cr, look);
        case BodyKind::Pumpkin:
            return Pumpkin(cr, look);
        case BodyKind::Ghost:
            return Ghost(cr, look);
        case BodyKind::Mummy:
            return Mummy(cr, look);
        case BodyKind::Frankenstein:
            return Frankenstein(cr, look);
        case BodyKind::Skull:
            return Skull(cr, look);
        case BodyKind::EyeBall:
            return EyeBall(cr, look);
        case BodyKind::Devil:
            return Devil(cr, look);
        case BodyKind::Scarecrow:
            return Scarecrow(cr, look);
        case BodyKind::Patchwork:
            return Patchwork(cr, look);
        case BodyKind::Elf:
            return Elf(cr, look);
        case BodyKind::Gingerbread:
            return Gingerbread(cr, look);
        case BodyKind::Santa:
            return Santa(cr, look);
        case BodyKind::Snowman:
            return Snowman(cr, look);
    }
    // Reached only with a value outside the enum, such as a bad cast. Nothing is painted then, and
    // the caller gets a Head with its default values.
    return Head{};
}

}  // namespace ff::baker
