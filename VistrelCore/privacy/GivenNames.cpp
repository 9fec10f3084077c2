#include "VistrelCore/privacy/GivenNames.h"

namespace vistrel::GivenNames {

const QStringList& all() {
    static const QStringList names = QStringLiteral(
        // English
        "Aaron Adam Alan Albert Alexander Alice Alison Amanda Amy Andrea Andrew Angela Anna Anne Anthony "
        "Barbara Benjamin Brian Catherine Charles Charlotte Christina Christopher Daniel David Deborah Donald "
        "Dorothy Edward Elizabeth Emily Emma Eric Evelyn George Gregory Hannah Harold Helen Henry Jacob James "
        "Jason Jeffrey Jennifer Jeremy Jessica John Jonathan Joseph Joshua Julia Karen Katherine Kenneth Kevin "
        "Kimberly Laura Linda Lisa Margaret Maria Matthew Melissa Michael Michelle Nancy Nicholas Olivia "
        "Patricia Paul Peter Rachel Rebecca Richard Robert Ronald Samantha Sandra Sarah Sharon Sophia Stephanie "
        "Steven Susan Thomas Timothy William "
        // Spanish, Portuguese, Italian, French
        "Alejandro Antonio Carlos Carmen Diego Elena Francisco Giovanni Giulia Isabel Javier Jorge Juan Lucia "
        "Luis Manuel Marco Mateo Miguel Pablo Rafael Sergio Sofia Valentina Alessandro Francesca Giuseppe "
        "Luca Matteo Chiara Amelie Camille Claire Emmanuel Francois Julien Mathieu Nicolas Pierre Sylvie "
        "Thierry "
        // German, Dutch, Scandinavian, Slavic
        "Andreas Anke Birgit Dieter Florian Heinz Johannes Jurgen Katrin Klaus Lukas Markus Matthias Sabine "
        "Stefan Ulrike Wolfgang Annika Lars Nils Sven Ingrid Astrid Pieter Sanne Daan Agnieszka Aleksandra "
        "Dmitri Ekaterina Ivan Katarzyna Natalia Olga Pavel Piotr Sergei Tatiana Vladimir "
        // Indian, Arabic, Turkish, Persian
        "Aarav Aditya Anjali Arjun Deepak Divya Kavya Priya Rahul Rajesh Ravi Sanjay Sunita Vikram Ahmed "
        "Aisha Fatima Hassan Khalid Mohammed Muhammad Omar Yusuf Zainab Emre Mehmet Zeynep Reza Darius "
        // East Asian, in Latin letters
        "Haruto Hiroshi Kenji Takashi Yuki Yuto Sakura Hana Aiko Akira Minjun Jiwoo Seojun Wei Jing Xiaoming "
        "Mei Ling")
                                          .split(u' ', Qt::SkipEmptyParts);
    return names;
}

} // namespace vistrel::GivenNames
