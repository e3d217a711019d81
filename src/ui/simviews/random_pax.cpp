/*
 * Builds an identity from fixed lists with a generator that starts from the caller's seed. The
 * constructor does all the work and draws in a fixed order: given name, family name, birth date,
 * seat letter, seat row. Adding a draw or moving one changes what the later draws give for the
 * same seed. The gender is not drawn but passed in, and it picks the list of given names.
 */
#include "ui/simviews/random_pax.h"

#include "engine/core/random.h"

namespace paxhaven {
namespace {

constexpr std::size_t kIdTextLength = 121;

// Plain letters only, so that the machine-readable line can be cut by bytes.
namespace PaxData {

// A draw is an index into a list, so adding, removing or moving entries gives existing seeds other
// identities.
constexpr std::array MaleSurnames{"Adam",    "Antoine", "Arthur",  "Bastien", "Bruno",  "Claude",  "Damien", "Denis",
                                  "Etienne", "Fabien",  "Gabriel", "Henri",   "Hugo",   "Idris",   "Jules",  "Karim",
                                  "Louis",   "Lucas",   "Marc",    "Mathis",  "Nathan", "Olivier", "Paul",   "Quentin",
                                  "Romain",  "Simon",   "Thomas",  "Victor",  "Yann"};
constexpr std::array FemaleSurnames{"Alice",   "Amina",  "Anne",  "Camille", "Carla",  "Claire", "Diane", "Elsa",
                                    "Emma",    "Fanny",  "Flore", "Ines",    "Jade",   "Jeanne", "Julie", "Laure",
                                    "Lina",    "Louise", "Lucie", "Manon",   "Margot", "Marie",  "Nadia", "Nina",
                                    "Pauline", "Rose",   "Sarah", "Sophie",  "Yasmine"};
constexpr std::array Names{"Arnaud",  "Benali", "Bernard", "Blanc",    "Bonnet",   "Chevalier", "Diallo", "Dubois",
                           "Dupont",  "Durand", "Faure",   "Fontaine", "Fournier", "Garnier",   "Girard", "Lambert",
                           "Laurent", "Leroy",  "Martin",  "Mercier",  "Moreau",   "Nguyen",    "Perrin", "Petit",
                           "Robin",   "Roux",   "Silva",   "Vidal",    "Vincent"};
constexpr std::array Birthdates{"1922-05-14", "1938-11-02", "1946-03-27", "1951-08-09", "1956-01-21", "1960-06-30",
                                "1963-10-12", "1967-04-05", "1970-12-18", "1973-07-23", "1976-02-11", "1979-09-07",
                                "1982-05-29", "1984-11-16", "1986-03-03", "1988-08-25", "1990-01-08", "1992-06-19",
                                "1994-10-31", "1996-04-13", "1998-12-01", "2001-07-17", "2003-02-26", "2006-09-22"};

}  // namespace PaxData

}  // namespace

RandomPax::RandomPax(int seed, bool isMale) : Gender(isMale ? "M" : "F") {
    RandomGenerator dice(seed);
    const auto draw = [&dice](std::span<const char* const> list) {
        // The upper bound is exclusive, which keeps the index inside the list.
        return list[dice.Range(0, static_cast<int>(list.size()))];
    };
    // Both lists must have the same length, 29 now: the length is part of the array's type, and
    // the conditional needs one type for both.
    Surname = draw(isMale ? PaxData::MaleSurnames : PaxData::FemaleSurnames);
    Name = draw(PaxData::Names);
    Birthdate = draw(PaxData::Birthdates);
    IdText = fmt::format("P<{}{}<<{}{}{}XXXXXX{}", Country, Surname, Name, std::string(45, '<'), City, Gender);
    // The fixed parts take 67 characters and the longest names 7 and 9, so at most 83 are in use
    // and this pads the line. Longer entries could make it cut instead.
    IdText.resize(kIdTextLength, '<');
    // Drawn in its own statement, because the order in which function arguments are evaluated is
    // not fixed. The letters run from A to C and the rows from 1 to 49.
    const char letter = static_cast<char>('A' + dice.Range(0, 3));
    Seat = fmt::format("{}{}", dice.Range(1, 50), letter);
}

}  // namespace paxhaven
