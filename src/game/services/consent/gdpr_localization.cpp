/*
 * Holds the privacy notice's texts in one table keyed by language code. GDPRManager::LanguageCode
 * picks the key and ShowPanel looks it up with at(), which throws on a missing key, so each code
 * that function can return needs an entry here. Adding a language therefore means changing both
 * places.
 */
#include "game/services/consent/gdpr_localization.h"

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and the texts inside it.
const std::map<std::string, GDPRLanguage>& GDPRLocalization::Localization() {
  // Each entry is filled by position: title, description, link text, confirmation. All four are
  // strings, so two swapped texts would still compile and simply appear in the wrong place. The
  // compiler joins neighbouring literals without adding anything, so a piece that ends between two
  // words needs its own trailing space, as in "General Data " followed by "Protection".
  static const std::map<std::string, GDPRLanguage> texts = {
      {"EN",
       {"Important Policy Updates",
        "We have updated our privacy policy and terms of service to be in compliance with EU’s General Data "
        "Protection Regulation (GDPR). By continuing, you accept the Terms of Service below and attest to being 16 "
        "years of age or older.",
        "Privacy Policy and terms", "By clicking OK, you confirm that you acknowledge and accept this policy."}},
      {"DE",
       {"Wichtige Aktualisierungen der Richtlinien",
        "Wir haben unsere Datenschutzrichtlinien und Nutzungsbedingungen aktualisiert, damit sie der "
        "EU-Datenschutz-Grundverordnung (DSGVO) entsprechen. Wenn du weitermachst, akzeptierst du die nachstehenden "
        "Nutzungsbedingungen und bestätigst, mindestens 16 Jahre alt zu sein.",
        "Datenschutzrichtlinien und Geschäftsbedingungen",
        "Durch das Anklicken von OK bestätigen Sie, dass Sie diese Richtlinien anerkennen und akzeptieren."}},
      {"FR",
       {"Importante mise à jour de la politique de confidentialité",
        "Nous avons mis à jour notre politique de confidentialité et nos conditions de service pour être en "
        "conformité avec le règlement général sur la protection des données de l'UE (GDPR). En continuant, vous "
        "acceptez les conditions d'utilisation ci-dessous et attestez être âgé de 16 ans ou plus.",
        "Politique de confidentialité et conditions",
        "En cliquant OK, vous reconnaissez avoir pris connaissance et accepter sans réserve cette politique de "
        "confidentialité"}},
      {"IT",
       {"Aggiornamenti importanti della Policy",
        "Abbiamo aggiornato la nostra policy sulla privacy e le nostre condizioni, in conformità con il Regolamento "
        "generale sulla protezione dei dati (GDPR). Continuando accetti i Termini del servizio qui di seguito e "
        "confermi di avere almeno 16 anni.",
        "Informativa sulla privacy e termini",
        "Cliccando su OK, confermi di aver preso visione e accettato la nostra policy."}},
      {"ES",
       {"Importantes actualizaciones de nuestra política",
        "Hemos actualizado nuestra política y nuestras condiciones de servicio, para asegurar el cumplimiento de las "
        "leyes de protección de datos (RGPD). Si continuas, aceptas los siguientes Términos de Servicio y aseguras "
        "tener más de 16 años.",
        "Política de privacidad y condiciones de servicio", "Al hacer clic en OK aceptas las condiciones."}},
  };
  return texts;
}
