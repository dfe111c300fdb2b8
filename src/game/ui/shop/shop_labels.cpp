/*
 * Writes the shop's fixed labels in the player's language, from a table built into the code. Each
 * entry ties a member of ShopLanguage to its texts, and FlushText walks the table and picks one
 * text per label. It runs when the component is enabled, so a language change made while it stays
 * enabled shows only after another call to FlushText.
 */
#include "game/ui/shop/shop_labels.h"

#include <array>
#include "engine/content/schema.h"
#include "engine/widgets/text.h"
#include "game/data/player_data.h"

namespace redoubt {

namespace {

// `text` is a pointer to a member, not to a widget, so the table can be a compile-time constant
// that holds for any ShopLanguage object. An entry with too few words still compiles: the rest of
// its array is filled with null pointers, which FlushText would pass on to the widget.
struct Label {
  Ref<Text> ShopLanguage::*text;
  std::array<const char*, kLanguageCount> words;  // In the order of LanguageId.
};

// A text's place in its entry is its language's number less one, so the third text, English,
// belongs to the LanguageId whose value is 3. A new text must go to the same place in each entry.
// The words are shown as they stand, without a lookup through Localized, and numbers in them, such
// as the 20 seconds, are plain text: editing them changes no behaviour.
constexpr Label kLabels[] = {
    {&ShopLanguage::text_destruction,
     {"炮弹可摧毁全部阻挡型障碍物", "砲彈可摧毀全部障礙物", "Can destroy all blocking obstacles",
      "すべてのブロッキング障害を破壊できる", "모든 장애물을 파괴 할 수 있습니다",
      "Kann alle blockierenden Hindernisse zerstören", "Peut détruire tous les obstacles bloquants",
      "Пушечные ядра могут разрушить все препятствия",
      "Las balas de cañón pueden destruir todos los obstáculos"}},
    {&ShopLanguage::text_fireBullet,
     {"炮弹可摧毁草丛并且溅射火焰", "砲彈可以摧毀草叢", "Can destroy grass and spatter flames",
      "草を破壊し、炎を飛ばすことができます", "잔디를 파괴 할 수있다", "Kann Gras zerstören",
      "Les boulets de canon peuvent endommager l'herbe", "Пушечные ядра могут уничтожить траву",
      "Las balas de cañón pueden destruir la hierba"}},
    {&ShopLanguage::text_pass,
     {"炮弹可以贯穿敌人打到其身后目标", "砲彈可以貫穿敵人",
      "Can penetrate enemies to hit targets behind them",
      "敵を貫通して背後のターゲットを攻撃できる",
      "적을 관통하여 뒤에있는 대상을 공격 할 수 있습니다",
      "Kann Gegner durchschlagen und Ziele dahinter treffen",
      "Les boulets de canon peuvent pénétrer l'ennemi",
      "Пушечные ядра могут проникать во врагов и поражать врагов позади них",
      "Las balas de cañón pueden penetrar al enemigo"}},
    {&ShopLanguage::text_barrage1,
     {"每隔20秒向外射出6个能量球", "每隔20秒向外射出6個能量球",
      "Shoot 6 energy balls every 20 seconds",
      "20秒ごとに6つのエネルギーボールを外側に向けて撃ちます",
      "20 초마다 에너지 공 6 개를 바깥쪽으로 쏴",
      "Schieße alle 20 Sekunden 6 Energiekugeln nach außen",
      "Tirez 6 boules d'énergie vers l'extérieur toutes les 20 secondes",
      "Стреляйте 6 энергетических шаров наружу каждые 20 секунд",
      "Dispara 6 bolas de energía hacia afuera cada 20 segundos"}},
    {&ShopLanguage::text_barrage2,
     {"强化能量球的数量和射速", "強化能量球", "Boost energy balls", "エネルギーボールを強化",
      "에너지 볼 향상", "Energieball verbessern", "Améliorez la boule d'énergie",
      "Количество усиленных энергетических шаров", "Bola de energía mejorada"}},
    {&ShopLanguage::text_shield,
     {"每隔20秒获得一个免疫伤害的量子盾", "每隔20秒獲得一個免疫傷害的能量盾",
      "Get a invincible shield every 20 seconds",
      "20秒ごとにすべてのダメージを免れるエネルギーシールドを獲得する",
      "20 초마다 피해를 입지 않는 에너지 보호막 획득",
      "Erhalte alle 20 Sekunden einen Quantenschild, der gegen Schaden immun ist",
      "On obtient un bouclier d'énergie toutes les 20 secondes.",
      "Получайте непобедимый энергетический щит каждые 20 секунд",
      "Consigue un escudo de energía invencible cada 20 segundos"}},
    {&ShopLanguage::text_infiniteFire,
     {"自动攻击前面的敌人", "自動攻擊前面的敵人", "Fire automatically",
      "正面の敵を自動的に攻撃する", "전방의 적을 자동 공격", "Greife automatisch den Feind an",
      "Attaque automatiquement l'ennemi devant", "Автоматически атаковать врага впереди",
      "Atacar automáticamente al enemigo"}},
    {&ShopLanguage::text_missile,
     {"每隔30秒射出1枚追踪导弹", "每隔30秒射出1枚追踪導彈",
      "Launch a tracking missile every 30 seconds",
      "30秒ごとに追跡ミサイルを発射し、範囲内の敵を攻撃します",
      "30 초마다 추적 미사일을 발사하여 범위 내의 적을 공격합니다",
      "Feuert alle 30 Sekunden eine Verfolgungsrakete ab",
      "Tire un missile de poursuite toutes les 30 secondes",
      "Запускает ракету слежения каждые 30 секунд",
      "Dispara un misil de rastreo cada 30 segundos"}},
    {&ShopLanguage::text_reborn,
     {"死亡后能复活一次", "死亡後能複活一次", "Can revive once after death",
      "死後一度復活することができます", "사망 후 한 번 부활 가능",
      "Kann einmal nach dem Tod wieder auferstehen", "Peut ressusciter une fois après la mort",
      "Воскрес после смерти", "Puede resucitar una vez después de la muerte."}},
    {&ShopLanguage::text_super,
     {"增加炸弹的伤害范围", "增加炸彈的傷害範圍", "Increase bomb damage range",
      "爆弾のダメージ範囲を広げる", "폭탄 피해 범위 증가",
      "Erhöhen Sie die Reichweite des Bombenschadens", "Augmente la portée des dégâts des bombes",
      "Увеличьте дальность повреждения бомбы", "Aumenta el rango de daño de la bomba"}},
};

}  // namespace

COMPONENT(ShopLanguage) {
  // noMoney has no entry in the table, as this class writes no text to it. It is here for the
  // rows' buttons: BuyBtn::OnFirstFrame fetches it from the ShopLanguage above it.
  FIELDS(text_destruction, text_fireBullet, text_pass, text_barrage1, text_barrage2, text_shield,
         text_infiniteFire, text_missile, text_reborn, text_super, noMoney);
}

void ShopLanguage::FlushText() {
  const LanguageId language = PlayerData::Instance().mLanguage;
  // For a value that IsLanguage turns down, the labels keep the texts they have. The value becomes
  // an array index below with no further check.
  if (!IsLanguage(language)) return;
  for (const Label& label : kLabels) {
    // The member pointer is applied to this object, and a label that the layout leaves out is
    // skipped. Languages count from 1 and the array from 0, so value 1 takes words[0] and value 9
    // takes words[8].
    if (Text* text = this->*label.text) text->text = label.words[static_cast<size_t>(language) - 1];
  }
}

}  // namespace redoubt
