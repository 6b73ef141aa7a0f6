import { useState } from 'react';
import { bilingualName } from '../../i18n/languages';
import { useLocale } from '../../i18n/useLocale';
import { GalleryItem, GallerySection } from '../gallery/GallerySection';
import { NumberField } from './NumberField';
import { PercentField } from './PercentField';
import { QuantityField } from './QuantityField';

const shown = (value: number | null) => (value === null ? '' : String(value));

/** The number, percent and quantity fields on the gallery page; sample labels as a screen would pass them. */
export function NumberFieldsGallery() {
  const { locale } = useLocale();
  const label = (english: string, arabic: string) => bilingualName(english, arabic, locale);
  const [count, setCount] = useState<number | null>(null);
  const [gap, setGap] = useState<number | null>(30);
  const [rate, setRate] = useState<number | null>(1.25);
  const [dose, setDose] = useState<number | null>(null);
  const [balance, setBalance] = useState<number | null>(0);
  const [percent, setPercent] = useState<number | null>(12.5);
  const [quantity, setQuantity] = useState<number | null>(1);

  return (
    <GallerySection title="Number fields">
      <GalleryItem caption="Number field, defaults (0 and up, step 1)" value={shown(count)}>
        <NumberField label={label('Chairs', 'الكراسي')} value={count} onChange={setCount} />
      </GalleryItem>
      <GalleryItem caption="5 to 120 in steps of 5, minutes suffix, drag the label" value={shown(gap)}>
        <NumberField label={label('Interval', 'الفاصل')} value={gap} onChange={setGap} min={5} max={120} step={5} suffix=" min" scrub />
      </GalleryItem>
      <GalleryItem caption="Step 0.25 up to 10, × prefix" value={shown(rate)}>
        <NumberField label={label('Multiplier', 'المضاعف')} value={rate} onChange={setRate} max={10} step={0.25} prefix="×" />
      </GalleryItem>
      <GalleryItem caption="Precise, two fraction digits, placeholder" value={shown(dose)}>
        <NumberField label={label('Dose (ml)', 'الجرعة (مل)')} value={dose} onChange={setDose} precise fractionDigits={2} placeholder="0.00" />
      </GalleryItem>
      <GalleryItem caption="−50 to 50" value={shown(balance)}>
        <NumberField label={label('Adjustment', 'التعديل')} value={balance} onChange={setBalance} min={-50} max={50} />
      </GalleryItem>
      <GalleryItem caption="Percent field (0–100, four decimals)" value={shown(percent)}>
        <PercentField label={label('Discount', 'الخصم')} value={percent} onChange={setPercent} />
      </GalleryItem>
      <GalleryItem caption="Quantity field (whole units, at least 1)" value={shown(quantity)}>
        <QuantityField label={label('Quantity', 'الكمية')} value={quantity} onChange={setQuantity} />
      </GalleryItem>
    </GallerySection>
  );
}
