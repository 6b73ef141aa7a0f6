import { useState } from 'react';
import { bilingualName } from '../../i18n/languages';
import { useLocale } from '../../i18n/useLocale';
import { GalleryItem, GallerySection } from '../gallery/GallerySection';
import { AmountDisplay } from './AmountDisplay';
import { ClinicMoneyField } from './ClinicMoneyField';
import { MoneyInput } from './MoneyInput';

const shown = (value: number | string | null) => (value === null ? '' : `${value} minor units`);

/** The money fields and the amount display on the gallery page; sample labels as a screen would pass them. */
export function MoneyFieldsGallery() {
  const { locale } = useLocale();
  const label = (english: string, arabic: string) => bilingualName(english, arabic, locale);
  const [price, setPrice] = useState<number | null>(null);
  const [bounded, setBounded] = useState<number | null>(2500);
  const [yen, setYen] = useState<number | null>(150000);
  const [dinar, setDinar] = useState<number | null>(null);
  const [fee, setFee] = useState<string | null>('45000');
  const [adjustment, setAdjustment] = useState<string | null>('-1250');
  const [deposit, setDeposit] = useState<string | null>(null);
  const [broken, setBroken] = useState<string | null>('450.50');

  return (
    <GallerySection title="Money fields">
      <GalleryItem caption="MoneyInput, USD, currency shown" value={shown(price)}>
        <MoneyInput label={label('Price', 'السعر')} currency="USD" value={price} onChange={setPrice} showCurrency />
      </GalleryItem>
      <GalleryItem caption="USD 10.00 to USD 100.00, step 0.50" value={shown(bounded)}>
        <MoneyInput label={label('Deposit', 'العربون')} currency="USD" value={bounded} onChange={setBounded} min={1000} max={10000} step={50} />
      </GalleryItem>
      <GalleryItem caption="JPY (no minor digits)" value={shown(yen)}>
        <MoneyInput label={label('Amount', 'المبلغ')} currency="JPY" value={yen} onChange={setYen} showCurrency />
      </GalleryItem>
      <GalleryItem caption="KWD (three minor digits), up to 50" value={shown(dinar)}>
        <MoneyInput label={label('Amount', 'المبلغ')} currency="KWD" value={dinar} onChange={setDinar} max={50000} />
      </GalleryItem>
      <GalleryItem caption="Clinic money, IQD" value={shown(fee)}>
        <ClinicMoneyField label={label('Fee', 'الرسم')} currency="IQD" value={fee} onChange={setFee} />
      </GalleryItem>
      <GalleryItem caption="Clinic money, signed, USD" value={shown(adjustment)}>
        <ClinicMoneyField label={label('Adjustment', 'التعديل')} currency="USD" value={adjustment} onChange={setAdjustment} signed />
      </GalleryItem>
      <GalleryItem caption="Clinic money, at least USD 5.00 (checked after leaving)" value={shown(deposit)}>
        <ClinicMoneyField label={label('Deposit', 'العربون')} currency="USD" value={deposit} onChange={setDeposit} min="500" />
      </GalleryItem>
      <GalleryItem caption="Clinic money given an invalid value" value={shown(broken)}>
        <ClinicMoneyField label={label('Paid', 'المدفوع')} currency="USD" value={broken} onChange={setBroken} />
      </GalleryItem>
      <GalleryItem caption="Amount display: 1,234.50 USD, −12.50 USD and missing" value="">
        <p>
          <AmountDisplay amountMinor="123450" currency="USD" /> · <AmountDisplay amountMinor="-1250" currency="USD" /> ·{' '}
          <AmountDisplay amountMinor={null} currency="USD" />
        </p>
      </GalleryItem>
    </GallerySection>
  );
}
