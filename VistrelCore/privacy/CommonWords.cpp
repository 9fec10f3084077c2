#include "VistrelCore/privacy/CommonWords.h"

#include <QSet>
#include <QStringList>

namespace vistrel::CommonWords {

bool contains(const QString& lowerCaseWord) {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        const QStringList list = QStringLiteral(
            // Articles, pronouns, conjunctions, prepositions
            "a an the and or but nor so yet if then than that this these those there here when where why how "
            "what which who whom whose while because as at by for from in into of off on onto out over to up "
            "down with without about above after again against along among around before behind below "
            "beneath beside between beyond during except inside near next past since through till toward "
            "towards under until upon via within i me my mine we us our you your he him his she her it its "
            "they them their theirs myself yourself himself herself itself ourselves themselves "
            "someone everyone anyone no not yes all any both each every few many more most much some such "
            "other another same own only just also too very really quite even still already ever never "
            "always often sometimes now today tomorrow yesterday tonight soon later first last once twice "
            "one two three four five six seven eight nine ten "
            // Verbs and their forms a narrator says after a name
            "is am are was were be been being has have had having do does did doing done will would shall "
            "should can could may might must let lets get gets got go goes went gone going come comes came "
            "coming make makes made making take takes took taken see sees saw seen look looks looked say says "
            "said tell tells told ask asks asked know knows knew think thinks thought want wants wanted need "
            "needs needed like likes liked use uses used using work works worked try tries tried give gives "
            "gave put puts keep keeps kept call calls called find finds found show shows showed send sends "
            "sent open opens opened close closes closed click clicks clicked type types typed press presses "
            "pressed select selects selected add adds added set sets start starts started stop stops stopped "
            "write writes wrote read reads create creates created save saves saved share shares shared check "
            "checks checked review reviews reviewed change changes changed move moves moved drag drags "
            "dragged pick picks picked choose chooses chose reply replies replied sign signs signed "
            "logs logged join joins joined leaves left talks talked speaks spoke meets met help helps helped "
            "here's there's it's that's what's who's he's she's i'm you're we're they're i'll you'll we'll "
            "he'll she'll they'll i've you've we've they've don't doesn't didn't can't won't isn't wasn't "
            "gonna wanna "
            // Small words of speech and fillers
            "okay ok oh um uh er ah hi hey hello thanks thank please well right sure again back away "
            "together alone either neither")
                                     .split(u' ', Qt::SkipEmptyParts);
        for (const QString& word : list) set.insert(word);
        return set;
    }();
    return words.contains(lowerCaseWord);
}

} // namespace vistrel::CommonWords
