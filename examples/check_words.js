// Checks a few words in English and French:
//
//     quilhost --script examples/check_words.js examples/sample.pdf

this.spellLanguageOrder = ["en_US", "fr_FR"];

["house", "recieve", "maison"].forEach(function (word) {
    var suggestions = spell.checkWord(word);
    console.log(word + ":", suggestions ? "did you mean " + suggestions[0] + "?" : "correct");
});
